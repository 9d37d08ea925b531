#pragma once

#include "base/Random.h"
#include "views/models/Model.h"
#include "views/models/Surface.h"

#include <functional>
#include <optional>

namespace Com::Brenmoor::Talvane::Models {

/// Collects flat-shaded faces and makes a model of them; Shapes.h and Fittings.h hold what to build with.
///
/// While building, x is forward, y is to port and z is UP. `Build` turns up into the scene's -z.
class ModelBuilder {
public:
    using Polygon = std::vector<Vector3>;
    using Steps = std::function<void()>;

    explicit ModelBuilder(std::uint64_t seed = 1) : random(seed) {}

    /// A convex polygon that runs counterclockwise when seen from outside.
    void Face(Polygon corners, const Surface& surface);
    /// The faces between two rings of as many corners, which run counterclockwise when seen from beyond `to`.
    void Skin(const Polygon& from, const Polygon& to, const Surface& surface);
    /// Skins each ring to the next and closes both ends.
    void Loft(const std::vector<Polygon>& rings, const Surface& surface);
    /// Gives another surface to all that has been built so far within a convex outline, seen from above.
    void Repaint(const std::vector<Vector2>& outline, const Surface& surface);

    void AddLamp(Lamp lamp);

    /// Each of these runs `steps` in another frame of reference. They nest.
    void Transformed(const Matrix4& transform, const Steps& steps);
    /// Moved, turned about z by `yaw` degrees, and scaled.
    void At(Vector3 position, float yaw, float scale, const Steps& steps);
    /// Moved, and with z turned along `up`.
    void Along(Vector3 position, Vector3 up, const Steps& steps);
    /// Once as it is, and once mirrored from port to starboard.
    void Mirrored(const Steps& steps);
    /// `count` times, evenly turned about z.
    void Around(int count, const Steps& steps);
    /// What `steps` builds is left out of the coarse mesh.
    void Fine(const Steps& steps) { BuildFor(Detail::Fine, steps); }
    /// What `steps` builds is only in the coarse mesh, where it stands in for something fine.
    void Coarse(const Steps& steps) { BuildFor(Detail::Coarse, steps); }

    /// The point of what has been built so far that is seen first from above, if there is any.
    std::optional<Vector3> Top(Vector2 at) const;
    Random& Dice() { return random; }

    /// With a `span`, the model is scaled to that length or width, whichever is greater.
    Model Build(std::optional<float> span = {}) const;

private:
    enum class Detail { Any, Fine, Coarse };

    struct Facet {
        Polygon corners;
        Vector3 normal;
        Surface surface;
        Detail detail;
    };

    Vector3 Placed(Vector3 point) const { return Vector3(frame * Vector4(point, 1)); }
    void BuildFor(Detail only, const Steps& steps);
    Bounds Extent() const;
    bool IsPlated() const;
    MeshPtr BuildMesh(float scale, Detail wanted) const;

    std::vector<Facet> facets;
    std::vector<Lamp> lamps;
    Matrix4 frame{1};
    Detail detail = Detail::Any;
    Random random;
};

} // namespace Com::Brenmoor::Talvane::Models
