#pragma once

#include "vuzadureza/tavrin/server/Move.h"

namespace vuzadureza::tavrin::server {

// The refill of the empty spare slots from the top of the stock, slot 0 first.
class RefillSparesMove final : public Move
{
public:
    void apply(context::Context& aContext) override;
    void perform(Stage& aStage) override;
};

} // namespace vuzadureza::tavrin::server
