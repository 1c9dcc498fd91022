#include "game/battle/MyCharManager.h"

MyCharManager::~MyCharManager() = default;
void MyCharManager::NormalAttack() {}
void MyCharManager::AddDamage(float) {}
void MyCharManager::Revival() {}
void MyCharManager::SetAnimation(std::string_view, float) {}
engine::Model* MyCharManager::EnsureModel() { return m_Animator; }
void MyCharManager::ResetModelPosition() {}
void MyCharManager::Update() {}
void MyCharManager::OnDestroy() {}
void MyCharManager::PlaySwing(int, float) {}
void MyCharManager::StrikeEnemy() {}
void MyCharManager::PlaySound(std::string_view) {}
