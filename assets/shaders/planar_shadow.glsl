// For a transparent second copy of a character's mesh: flattens it onto _ShadowPlane along
// _ShadowProjDir, fading with the distance from the character's feet at _WorldPos.
PASSED vec3 fromFeet;

#ifdef VERTEX
uniform vec4 _WorldPos;
uniform vec4 _ShadowProjDir;
uniform vec4 _ShadowPlane;

void main() {
    float height = dot(position, _ShadowPlane.xyz) - _ShadowPlane.w;
    float descent = max(-dot(_ShadowProjDir.xyz, _ShadowPlane.xyz), 0.1);
    vec3 fallen = position + _ShadowProjDir.xyz * (height / descent);
    gl_Position = Clip(fallen);
    fromFeet = fallen - _WorldPos.xyz;
}
#else
// Where the fading starts, its exponent, and the full strength.
uniform vec4 _ShadowFadeParams;
uniform float _ShadowFalloff;

// How far the shadow reaches at a falloff of 1.
const float kReach = 60.0;

void main() {
    float faded = clamp(length(fromFeet) * _ShadowFalloff / kReach - _ShadowFadeParams.x, 0.0, 1.0);
    result = vec4(0.0, 0.0, 0.0, pow(1.0 - faded, _ShadowFadeParams.y) * _ShadowFadeParams.z);
}
#endif
