// Sprites and glyphs.
PASSED vec4 tint;
PASSED vec2 place;

#ifdef VERTEX
void main() {
    gl_Position = Clip(position);
    tint = Premultiplied(color);
    place = uv;
}
#else
void main() { result = texture(_MainTex, place) * tint; }
#endif
