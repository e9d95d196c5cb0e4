// The bars beside the picture when the window is wider than a portrait: the navy of the UI with a
// faint lattice of diamonds, darker towards the bottom and in a soft shadow where they meet the picture.
uniform vec4 _Bars;  // the picture's left and right edges and the window's height, in pixels

#ifdef VERTEX
void main() { gl_Position = vec4(position, 1.0); }
#else
void main() {
    vec2 point = gl_FragCoord.xy;
    float height = _Bars.z;
    vec3 navy = mix(vec3(0.055, 0.086, 0.165), vec3(0.114, 0.169, 0.290), point.y / height);
    vec2 cell = point / (height / 18.0);
    vec2 lattice = abs(fract(vec2(cell.x + cell.y, cell.x - cell.y) * 0.5) - 0.5);
    float line = 1.0 - smoothstep(0.0, 0.035, min(lattice.x, lattice.y));
    vec3 colour = navy * (1.0 + 0.22 * line);
    float gap = min(abs(point.x - _Bars.x), abs(point.x - _Bars.y));
    colour *= mix(0.45, 1.0, smoothstep(0.0, height * 0.08, gap));
    result = vec4(colour, 1.0);
}
#endif
