#pragma once

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class ShopView;

// The shop tab's contents: the free-crystals offer, a card with the crystals it pays and the
// button that watches the ad.
ShopView* BuildShopPanel(engine::Transform* shopContent);

}  // namespace game
