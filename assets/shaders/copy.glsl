// Puts a picture on the screen unchanged.
PASSED vec2 place;

#ifdef VERTEX
void main() {
    gl_Position = vec4(position, 1.0);
    place = position.xy * 0.5 + 0.5;
}
#else
void main() { result = vec4(texture(_MainTex, place).rgb, 1.0); }
#endif
