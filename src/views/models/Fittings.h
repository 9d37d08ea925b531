#pragma once

#include "views/models/ModelBuilder.h"

/// The equipment that makes a solid a ship or a station. Whatever takes no position stands on the origin, faces +x and
/// is about two units across: place it with `ModelBuilder::At`.
namespace Com::Brenmoor::Talvane::Models::Fittings {

/// A nozzle of radius 1 that opens towards -x at the origin, with its flame.
void Engine(ModelBuilder& model, const Surface& flame);
void Turret(ModelBuilder& model, const Surface& surface, int barrels = 2);
/// A stepped tower with a lit gallery.
void Bridge(ModelBuilder& model, const Surface& surface);
/// A rack of six missiles.
void Launcher(ModelBuilder& model, const Surface& surface);
void Dish(ModelBuilder& model, const Surface& surface);
/// An aerial two units high, with a light on top.
void Mast(ModelBuilder& model, const Surface& light);
/// An upright, banded pressure vessel.
void Tank(ModelBuilder& model, const Surface& surface);
void Crystals(ModelBuilder& model, const Surface& surface);

/// A lattice girder.
void Truss(ModelBuilder& model, const Surface& surface, Vector3 from, Vector3 to, float width);
/// A level array of cells on a frame: solar panels, or radiators.
void Panels(ModelBuilder& model, const Surface& surface, Vector3 centre, Vector2 size);

// These lie on top of whatever has been built so far, and leave out the pieces that would miss it.

/// A row of small lights.
void Windows(ModelBuilder& model, const Surface& light, Vector2 from, Vector2 to, int count, float size);
/// A row of slats across the line.
void Vents(ModelBuilder& model, const Surface& surface, Vector2 from, Vector2 to, int count, float width);
/// Small machinery, strewn at random.
void Greebles(ModelBuilder& model, const Surface& surface, const Rect& area, int count, float size);

} // namespace Com::Brenmoor::Talvane::Models::Fittings
