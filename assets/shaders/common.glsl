// Put in front of every shader. A shader file holds both stages, told apart by VERTEX and FRAGMENT.
// Colours leave the fragment stage multiplied by their alpha.
precision highp float;

uniform mat4 _WorldToClip;
uniform mat4 _WorldToShadow;
uniform mat4 _ClipToDirection;
uniform vec4 _Eye;
uniform vec4 _SunDirection;
uniform vec4 _Sun;
uniform vec4 _SunGlow;
uniform vec4 _SkyLight;
uniform vec4 _GroundLight;
uniform vec4 _Fill;
uniform vec4 _SkyBand;
uniform vec4 _Zenith;
uniform vec4 _Horizon;
uniform vec4 _Haze;
uniform float _Floor;

#ifdef VERTEX
#define PASSED out
// Vertices arrive in world space, or in screen pixels for the UI.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;

vec4 Clip(vec3 point) { return _WorldToClip * vec4(point, 1.0); }
vec4 Premultiplied(vec4 c) { return vec4(c.rgb * c.a, c.a); }
// Unclamped, so that it interpolates truly across large faces.
float HazeAt(vec4 clip) { return (clip.w - _Haze.x) * _Haze.y; }

vec3 ShadowPoint(vec3 point) { return (_WorldToShadow * vec4(point, 1.0)).xyz; }

vec3 Ambient() {
    return mix(_GroundLight.rgb, _SkyLight.rgb, normal.y * 0.5 + 0.5) + _Fill.rgb * max(-normal.z, 0.0);
}

vec3 Sunlight() { return _Sun.rgb * clamp(-dot(normal, _SunDirection.xyz) * 1.25, 0.0, 1.0); }
#else
#define PASSED in
out vec4 result;
uniform sampler2D _MainTex;
uniform highp sampler2DShadow _ShadowMap;

vec3 Hazed(vec3 c, float haze) { return mix(c, _Horizon.rgb, clamp(haze, 0.0, 0.85)); }
#endif
