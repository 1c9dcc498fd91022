#pragma once
// Sits on every object a Model builds and tells the model when that object is destroyed from
// outside (a game clearing children, say), so the model stops touching it instead of using a
// freed object on the next frame.
#include <cstddef>

#include "engine/core/Component.h"

namespace engine {

class Model;

class ModelPartLink : public Component {
  public:
    enum class Kind { Joint, Sprite, Placeholder };
    ModelPartLink(Model& model, Kind kind, size_t part) : model_(&model), kind_(kind), part_(part) {}
    Kind kind() const { return kind_; }
    size_t part() const { return part_; }
    // Called by the model when it goes first.
    void detach() { model_ = nullptr; }

  protected:
    void OnDestroy() override;

  private:
    Model* model_;
    Kind kind_;
    size_t part_;
};

}  // namespace engine
