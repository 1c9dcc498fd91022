#pragma once
// A database failure (cannot open, a statement fails, a constraint is broken). The request that met
// it is answered as failed and its transaction rolled back.
#include <stdexcept>
#include <string>

class StorageError : public std::runtime_error {
  public:
    explicit StorageError(const std::string& what) : std::runtime_error(what) {}
};
