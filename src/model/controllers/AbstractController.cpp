#include "model/controllers/AbstractController.h"

namespace tovik {

DataBase* AbstractController::dataBase() const {
    // A root that forgot to answer would otherwise ask itself for ever.
    if (baseController_ == nullptr || static_cast<const IController*>(baseController_) == this) {
        return nullptr;
    }
    return baseController_->dataBase();
}

} // namespace tovik
