/*
 * Reports the object's end to its model, unless detach() came first.
 */
#include "engine/model/ModelPartLink.h"

#include "engine/model/Model.h"

namespace engine {

void ModelPartLink::OnDestroy() {
    if (model_) model_->forgetBuiltObject(*this);
    model_ = nullptr;
}

}  // namespace engine
