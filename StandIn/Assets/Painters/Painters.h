#pragma once

#include "StandIn/Assets/Builder/Manifest.h"

namespace pack {

/// Paints a picture's layers, the first one lowest.
Image paint(const Asset& picture);

// A painter fills `layer.box()`, y down. It may be called on any thread, and has a row in the table of Painters.cpp.

// The interface.
void paintPanel(Canvas& canvas, const Layer& layer);
void paintButton(Canvas& canvas, const Layer& layer);
void paintTab(Canvas& canvas, const Layer& layer);
void paintBar(Canvas& canvas, const Layer& layer);
void paintSlot(Canvas& canvas, const Layer& layer);
void paintDigits(Canvas& canvas, const Layer& layer);
void paintEmblem(Canvas& canvas, const Layer& layer);

// Fighters and items.
void paintFigure(Canvas& canvas, const Layer& layer);
void paintSword(Canvas& canvas, const Layer& layer);
void paintCreature(Canvas& canvas, const Layer& layer);
void paintBurst(Canvas& canvas, const Layer& layer);
void paintTrinket(Canvas& canvas, const Layer& layer);
// Scenery.
void paintLandscape(Canvas& canvas, const Layer& layer);
void paintVillage(Canvas& canvas, const Layer& layer);
void paintBuilding(Canvas& canvas, const Layer& layer);
void paintRoom(Canvas& canvas, const Layer& layer);
void paintKeeper(Canvas& canvas, const Layer& layer);

// Details on top of other layers.
void paintText(Canvas& canvas, const Layer& layer);
void paintGlyph(Canvas& canvas, const Layer& layer);
void paintBox(Canvas& canvas, const Layer& layer);
void paintShape(Canvas& canvas, const Layer& layer);
void paintHole(Canvas& canvas, const Layer& layer);
void paintGlow(Canvas& canvas, const Layer& layer);

} // namespace pack
