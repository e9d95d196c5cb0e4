#pragma once

#include <BulletCollision/CollisionShapes/btConvexPolyhedron.h>
#include <BulletCollision/CollisionShapes/btPolyhedralConvexShape.h>

namespace engine {

// Bullet finds the faces of a convex shape by building its hull and then searching, in a thousand small
// steps, for a box that fits inside; that costs about a million instructions a shape, and a scene has
// hundreds. A shape stretched along its own axes keeps its faces, so they are found once and stretched.

// The faces of a shape whose corners are those of `faces` times `factor`, each part of which is above 0.
btConvexPolyhedron Stretched(const btConvexPolyhedron& faces, const btVector3& factor);

// Gives `shape` the faces of `model` stretched to fit, where `shape`'s corners are `model`'s times
// `factor`; where that is not a plain stretch it lets Bullet find them.
void GiveFaces(btPolyhedralConvexShape& shape, const btPolyhedralConvexShape& model, const btVector3& factor);

}  // namespace engine
