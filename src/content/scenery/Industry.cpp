/*
 * Models stock for industrial sites out of simple shapes, each function returning a new value and
 * sharing no state. Most paint one Shape part by part and hand it to Solid, which wraps a single
 * box round all of it. DrumPile and PipeStack end up with several boxes, since they add their
 * pieces one by one. Girder and CraneHook return bare Shapes, which stop no arrows by themselves.
 */
#include "content/scenery/Industry.h"

namespace content::scenery {

Prop Drum(Color paint) {
    Shape drum = Shape::Lathe({{3.6f, 0}, {3.6f, 11}, {3.2f, 10.6f}, {0, 10.6f}}, 9);
    drum.Paint(paint.Shaded(0.8f), paint);
    drum.Add(Shape::Lathe({{3.75f, 4}, {3.75f, 7}}, 9).Paint(kChalk));
    return Prop().Solid(drum.Smooth(), Surface::Metal);
}

Prop DrumPile(Color paint, Color odd) {
    const Prop drum = Drum(paint);
    return Prop()
        .Put(drum, {-4, 0, 0})
        .Put(Drum(odd), {4, 0, -1})
        .Put(drum, {0, 0, 6.5f})
        .Put(drum, {0, 11, 2});
}

Prop TrafficCone() {
    Shape cone = Shape::Lathe({{2.2f, 0.5f}, {1.55f, 3}, {1.05f, 5}, {0.4f, 7.5f}, {0, 7.5f}}, 7);
    cone.PaintFaces([](Vec3 p) { return p.y > 3 && p.y < 5 ? kChalk : Rgb(0xff6a1f); });
    return Prop().Solid(cone.Add(Pillar({}, {5.4f, 0.6f, 5.4f}, kIron)), Surface::Soft);
}

Prop RoadBarrier() {
    // The legs lean together to z 0.6 at the top, so the upper board stands at z -1.2 and the
    // lower at -2.8, each just ahead of the sloping front legs.
    Shape barrier = Strut({9, 0, -3}, {9, 12, 0.6f}, 1).Add(Strut({9, 0, 4}, {9, 12, 0.6f}, 1));
    barrier.Paint(kSteel).Mirror();
    barrier.Add(Stripes({-12, 8}, {12, 11.5f}, -1.2f, 7, kRedPaint, kChalk).TwoSided());
    barrier.Add(Stripes({-12, 3}, {12, 5.5f}, -2.8f, 7, kChalk, kRedPaint).TwoSided());
    return Prop().Solid(barrier, Surface::Metal);
}

Prop LoadedPallet(Color load) {
    Shape pallet = Row(Slab({-7, 0, -6}, {-5.5f, 1.2f, 6}, kDarkTimber), 3, {6.25f, 0, 0});
    pallet.Add(Slab({-7, 1.2f, -6}, {7, 1.9f, 6}, kTimber));
    for (int course = 0; course < 3; ++course) {
        // Courses lie 3 apart but are 2.9 high, which leaves a thin joint, and the quarter turns
        // make the seam of one cross that of the next.
        const Shape pair = Row(Slab({-6.3f, 0, -5.6f}, {-0.15f, 2.9f, 5.6f}, load), 2, {6.45f, 0, 0});
        pallet.Add(Shape(pair).Mottle(0.08f, course), {0, 1.9f + 3 * course, 0}, 90.f * course);
    }
    return Prop().Solid(pallet, Surface::Soft);
}

Prop Container(Color paint) {
    Shape box = Slab({-30, 0, -12}, {30, 26, 12}, paint);
    box.Add(Row(Panel({-27, 2}, {-25.4f, 24}, -12.15f, paint.Shaded(0.72f)), 14, {4, 0, 0}).Mirror(2));
    box.Add(Panel({12, 16}, {25, 21}, -12.3f, kChalk).Mirror(2));
    // Built at z -30.15, just beyond half the box's length, so that a quarter turn either way
    // lands the doors on its ends.
    Shape doors = Panel({0.3f, 1.5f}, {10.6f, 24.5f}, -30.15f, paint.Shaded(0.8f));
    doors.Add(Row(Panel({2.5f, 1}, {3.1f, 25}, -30.3f, kConcrete), 2, {4.5f, 0, 0})).Mirror();
    return Prop().Solid(box.Add(doors, {}, 90).Add(doors, {}, -90), Surface::Metal);
}

Prop PipeStack(float radius, float length, Color color) {
    const float bore = radius * 0.76f, half = length / 2;
    Shape pipe =
        Shape::Lathe({{bore, -half}, {radius, -half}, {radius, half}, {bore, half}}, 10).Paint(color);
    pipe.Add(Shape::Lathe({{bore, half}, {bore, -half}}, 10).Paint(color.Shaded(0.5f)))
        .Smooth()
        .Turn({90, 0, 0});
    Prop stack;
    for (int course = 0; course < 2; ++course) {
        // With radius 5, three pipes start at x -10, y 5, and two above them at x -5, y 13.5, over
        // the hollows.
        const Vec3 first(radius * (course - 2), radius * (1 + 1.7f * course), 0);
        stack.Solid(Row(pipe, 3 - course, {2 * radius, 0, 0}).Move(first), Surface::Metal);
    }
    return stack;
}

Prop CableReel() {
    Shape reel = Wheel(9, 1.2f).Paint(kTimber).Add(Wheel(2, 1.6f, 6).Paint(kIron)).Move({0, 0, 5}).Mirror(2);
    return Prop().Solid(reel.Add(Wheel(6, 9, 10).Paint(kIron)).Move({0, 9, 0}), Surface::Soft);
}

Shape Girder(float length, float height, Color paint) {
    const Shape flange = Shape::Box({length, height * 0.14f, height * 0.7f}).Move({0, height * 0.43f, 0});
    return Shape(flange).Mirror(1).Paint(paint).Add(
        Shape::Box({length, height * 0.8f, height * 0.15f}).Paint(paint.Shaded(0.8f)));
}

Shape CraneHook(float drop) {
    Shape hook = Strut({1.6f, 0, 0}, {1.6f, -drop, 0}, 0.6f).Mirror();
    hook.Add(
        Shape::Tube(Spline({{0, -3, 0}, {0, -6, 0}, {2.4f, -9, 0}, {0, -11.5f, 0}, {-2.6f, -8.6f, 0}}, 2),
                    {1, 1, 0.4f}, 5),
        {0, -drop, 0});
    // The iron goes over all that is there so far, so the yellow wheel must be added after it.
    return hook.Paint(kIron).Add(Wheel(3.8f, 3, 8).Paint(kYellowPaint), {0, -drop, 0});
}

}  // namespace content::scenery
