// Flattens a mesh onto the floor along the sun's rays. The picture is multiplied by the result, which takes
// the sun's share out of the floor's light, so moving shadows have the colour of static ones.
PASSED vec3 shadowPoint;
PASSED float haze;

#ifdef VERTEX
void main() {
    float height = max(position.y - _Floor - 0.25, 0.0);
    vec3 fallen = position + _SunDirection.xyz * (height / max(-_SunDirection.y, 0.1));
    fallen.y = _Floor + 0.25;
    gl_Position = Clip(fallen);
    shadowPoint = ShadowPoint(fallen + vec3(0.0, 0.5, 0.0));
    haze = HazeAt(gl_Position);
}
#else
// A little of the sky's light goes too, so that things in the shade still stand on the floor.
const float kSkyKept = 0.84;

void main() {
    vec3 sun = _Sun.rgb * clamp(-_SunDirection.y * 1.25, 0.0, 1.0) * texture(_ShadowMap, shadowPoint);
    vec3 kept = _SkyLight.rgb * kSkyKept / (_SkyLight.rgb + sun);
    result = vec4(mix(kept, vec3(1.0), clamp(haze, 0.0, 1.0)), 1.0);
}
#endif
