#pragma once

namespace plumtrel {

// What the player's progress tells the folders above it, published on engine().events() the
// moment it happens; each event names its listeners with their order values.

// A skin has been bought and saved, and the bird wears it.
struct SkinBought {
    static constexpr int celebrationOrder = 0;  // SkinPurchaseBurst: the burst and the punch

    int skin;  // the skin's index in PlayerScript::allSkins
};

}  // namespace plumtrel
