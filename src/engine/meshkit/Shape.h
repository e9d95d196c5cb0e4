#pragma once

#include <functional>
#include <optional>
#include <span>

#include "engine/render/Mesh.h"

namespace engine {

// A mesh in the making. Makers give white, flat-shaded shapes; every other operation changes the shape
// and returns it, so a model reads as `Shape::Cone(2, 5).Paint(kOrange).Move({0, 1, 0})`.
class Shape {
public:
    using Outline = std::vector<Vec2>;
    using Painter = std::function<Color(Vec3 position)>;
    // A texture coordinate for the vertices of one face, or none to leave them as they are.
    using Coder = std::function<std::optional<Vec2>(std::span<const Vertex> face)>;

    // Around the origin.
    static Shape Box(Vec3 size);
    static Shape RoundedBox(Vec3 size, float radius, int steps = 1);
    static Shape Sphere(float radius, int sides = 10);
    static Shape Capsule(float radius, float height, int sides = 10);
    // Lying flat, about the y axis.
    static Shape Torus(float radius, float thickness, int sides = 16, int tubeSides = 6);
    // A level sheet that faces up.
    static Shape Grid(Vec2 size, Size cells);
    // Flat, facing -z. An inner radius of 0 gives a disc.
    static Shape Ring(float inner, float outer, int sides = 48);
    // An anticlockwise outline in x and y, given depth along z. It may be concave.
    static Shape Extrude(const Outline& outline, float depth, float bevel = 0);

    // Standing on the origin.
    static Shape Block(Vec3 size) { return Box(size).Move({0, size.y / 2, 0}); }
    static Shape Cylinder(float radius, float height, int sides = 10) {
        return Taper(radius, radius, height, sides);
    }
    static Shape Cone(float radius, float height, int sides = 10) { return Taper(radius, 0, height, sides); }
    static Shape Taper(float bottom, float top, float height, int sides = 10);
    // Turns (radius, height) points, from the bottom up, about the y axis.
    static Shape Lathe(const Outline& profile, int sides = 12);

    // Between points.
    static Shape Beam(Vec3 from, Vec3 to, float thickness);
    static Shape Rod(Vec3 from, Vec3 to, float radius, int sides = 6) {
        return Tube({from, to}, {radius}, sides);
    }
    // The radii are spread evenly along the path.
    static Shape Tube(const std::vector<Vec3>& path, const std::vector<float>& radii, int sides = 8);
    // A convex polygon, seen from the side on which its corners run clockwise.
    static Shape Polygon(const std::vector<Vec3>& corners) { return Shape().AddPolygon(corners); }

    Shape& Add(const Shape& other);
    Shape& Add(const Shape& other, Vec3 position, float yaw = 0, float scale = 1);
    Shape& AddPolygon(std::span<const Vec3> corners);

    Shape& Move(Vec3 offset) { return Place(Compose(offset, {}, Vec3(1))); }
    Shape& Turn(Vec3 angles) { return Place(Compose({}, FromEuler(angles), Vec3(1))); }
    Shape& Scale(Vec3 factors) { return Place(Compose({}, {}, factors)); }
    Shape& Scale(float factor) { return Scale(Vec3(factor)); }
    Shape& Place(const Mat4& placement);
    // Adds the mirror image across the plane on which that axis is 0.
    Shape& Mirror(int axis = 0);
    Shape& InsideOut();
    // Adds the back of every face.
    Shape& TwoSided() { return Add(Shape(*this).InsideOut()); }
    // Moves every vertex, and shades flat again.
    Shape& Deform(const std::function<Vec3(Vec3)>& move);
    // Roughens the surface without tearing it.
    Shape& Jitter(float amount, int seed = 0);

    Shape& Paint(Color color);
    Shape& Paint(const Painter& painter);
    // From the lowest point to the highest.
    Shape& Paint(Color bottom, Color top);
    // One colour for each face, taken at its middle.
    Shape& PaintFaces(const Painter& painter);
    // Makes each face a little lighter or darker.
    Shape& Mottle(float amount, int seed = 0);
    // Writes texture coordinates face by face. Shapes drawn in vertex colours have no texture, and their
    // shaders may read the coordinate as a code for the kind of surface.
    Shape& CodeFaces(const Coder& coder);
    // Rounds off the shading of edges that are flatter than `crease` degrees.
    Shape& Smooth(float crease = 50);

    // How a cut face looks: `inside`, or with a band of `rind` along the edges where it meets the skin, as a
    // melon shows its pale rind. Where one cut crosses another, the edge along the older face has no band.
    struct CutLook {
        Color inside;
        std::optional<Color> rind;
        // Of the way from the face's middle to its edge.
        float rindWidth = 0.14f;
    };

    // Cuts a closed shape into that many closed pieces, whose cut faces have the colour `inside`.
    std::vector<Shape> Fracture(int count, Color inside, int seed = 0) const {
        return Fracture(count, CutLook{inside}, seed);
    }
    std::vector<Shape> Fracture(int count, const CutLook& look, int seed = 0) const;
    // What lies behind the plane through `point` that faces `normal`, closed by a cut face of `inside`.
    Shape KeepBehind(Vec3 point, Vec3 normal, Color inside) const {
        return KeepBehind(point, normal, CutLook{inside});
    }
    Shape KeepBehind(Vec3 point, Vec3 normal, const CutLook& look) const;
    float Volume() const;
    Bounds GetBounds() const { return BoundsOf(mesh); }
    const Mesh& GetMesh() const { return mesh; }
    MeshPtr Finish() const { return std::make_shared<const Mesh>(mesh); }

private:
    // Quads between neighbouring rows of points.
    Shape& AddSheet(const std::vector<std::vector<Vec3>>& rows);
    // Calls `visit` with the vertices of each face of a flat-shaded shape.
    void ForEachFace(const std::function<void(std::span<Vertex>)>& visit);

    Mesh mesh;
};

// A smooth path through the points, with `steps` segments between each two.
std::vector<Vec3> Spline(const std::vector<Vec3>& points, int steps = 4);
// From -1 to 1; smooth, with features about one unit apart.
float Noise(Vec3 point);
// From -1 to 1; unrelated for any two points.
float Scatter(Vec3 point, int seed = 0);

}  // namespace engine
