// Darkens all but a circle of radius _Silder around _Center, in the units of a graphic that fills the canvas.
PASSED vec4 tint;
PASSED vec2 point;

#ifdef VERTEX
void main() {
    gl_Position = Clip(position);
    tint = Premultiplied(color);
    point = normal.xy;
}
#else
uniform vec4 _Center;
uniform float _Silder;

void main() { result = tint * smoothstep(_Silder - 8.0, _Silder + 8.0, distance(point, _Center.xy)); }
#endif
