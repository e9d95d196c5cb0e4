// Vertex colours as they are: lamps, clouds, windows.
PASSED vec4 tint;

#ifdef VERTEX
void main() {
    gl_Position = Clip(position);
    tint = Premultiplied(color);
}
#else
void main() { result = tint; }
#endif
