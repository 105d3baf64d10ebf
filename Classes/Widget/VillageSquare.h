#pragma once

#include "Data/Places.h"
#include "Engine/Menu.h"
#include "Engine/Sprite.h"

#include <array>

/// The square with its fountain and the five places. It fills the screen, and is the background of the village and of
/// the tutorial's copy of it.
class VillageSquare : public engine::Sprite
{
public:
    /// Each place gets an invisible button without a handler, in a menu at `buttonZ`. Both have the place as their tag.
    static VillageSquare* addTo(engine::Node* scene, int buttonZ);

    // Both are null for a value that is no place.
    engine::MenuItem* placeButton(velmPlace place) const;
    /// Lights up that place alone, and returns its highlight.
    engine::Sprite* highlight(velmPlace place);

private:
    void addFountain();

    std::array<engine::Sprite*, PLACE_INN> m_placeHighlights{};
};

/// The balloon that names a place stands on the far side of the screen from it.
struct PlaceBalloon
{
    const char* picture;
    engine::Vec2 position;
};

inline constexpr PlaceBalloon LEFT_BALLOON{"vil_win3.png", {156, 240}};
inline constexpr PlaceBalloon RIGHT_BALLOON{"vil_win2.png", {644, 240}};

const PlaceBalloon& balloonOf(velmPlace place);

/// Puts the place's caption and an enter button, tagged like the place's own, into a balloon. `place` must be one of
/// the five.
void fillBalloon(engine::Node* balloon, velmPlace place, const engine::MenuItem::Handler& onEnter);
