#pragma once

#include "architecture/builder.h"

// Faces for signs that several places use.
namespace art {

void Backdrop(Painter& painter, float width, const Paint& paint);

/// Japanese above English. With no English, one large line.
Artwork Label(const std::string& japanese, const std::string& english, Color ground = palette::kWhite,
              Color ink = palette::kNavy);

/// Japanese written downwards, for a tall sign.
Artwork Banner(const std::string& japanese, Color ground, Color ink = palette::kWhite);

/// A heading and lines of writing, for blackboards, menus and slides.
Artwork Writing(const std::string& heading, const std::vector<std::string>& lines, Color ground = palette::kChalkboard,
                Color ink = palette::kWhite);

/// Papers pinned to cork.
Artwork Notices();

/// A small painting of hills under a sun. Each `variant` has its own season.
Artwork Landscape(int variant);

/// A room seen through a window pane: curtains, blinds, shelves or net curtains, under a lamp, with the sky's glint on
/// the glass. It is pale, to be tinted by daylight or lamplight. `variant` is taken modulo kInteriors.
inline constexpr int kInteriors = 4;
inline constexpr int kShelvesInterior = 2;
Artwork Interior(int variant);

/// A round emblem above a slogan.
Artwork Poster(const std::string& japanese, const std::string& english, Color color);

/// Five notched petals, the emblem of both schools.
void PaintBlossom(Painter& painter, Vec2 center, float radius, Color color);
Artwork Crest(Color ground);

}  // namespace art
