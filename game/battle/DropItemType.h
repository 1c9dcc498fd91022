#pragma once
// What a drop object carries; it also picks the object's look and the target it flies to.
enum class DropItemType : int { Point = 0, Item = 1, Card = 2, Weapon = 3, BP = 4 };
