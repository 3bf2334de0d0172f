#pragma once

#include <memory>
#include <vector>

#include "model/controllers/AbstractController.h"

namespace tovik {

class PromoPrototypeData;

/// The controller of the in-game promo offers (at the start, at a level's start, at a level's end). The offers are
/// read with the main configuration and the shown ones are saved with the player, but this build opens none: the
/// lists stay empty and nothing calls it.
class PromoController final : public AbstractController {
public:
    explicit PromoController(IBaseController* baseController) : AbstractController(baseController) {}

    [[nodiscard]] const std::vector<std::shared_ptr<PromoPrototypeData>>& startPromos() const { return start_; }
    [[nodiscard]] const std::vector<std::shared_ptr<PromoPrototypeData>>& levelStartPromos() const {
        return levelStart_;
    }
    [[nodiscard]] const std::vector<std::shared_ptr<PromoPrototypeData>>& levelEndPromos() const { return levelEnd_; }

private:
    std::vector<std::shared_ptr<PromoPrototypeData>> start_;
    std::vector<std::shared_ptr<PromoPrototypeData>> levelStart_;
    std::vector<std::shared_ptr<PromoPrototypeData>> levelEnd_;
};

} // namespace tovik
