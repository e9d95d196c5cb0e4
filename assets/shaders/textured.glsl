// A lit surface whose vertex colours are multiplied by _MainTex.
PASSED vec3 inShade;
PASSED vec4 sunAndHaze;
PASSED vec3 shadowPoint;
PASSED vec2 place;

#ifdef VERTEX
void main() {
    gl_Position = Clip(position);
    inShade = color.rgb * Ambient();
    sunAndHaze = vec4(color.rgb * Sunlight(), HazeAt(gl_Position));
    shadowPoint = ShadowPoint(position + normal * 0.7);
    place = uv;
}
#else
void main() {
    vec4 texel = texture(_MainTex, place);
    vec3 lit = (inShade + sunAndHaze.rgb * texture(_ShadowMap, shadowPoint)) * texel.rgb;
    result = vec4(Hazed(lit, sunAndHaze.a), texel.a);
}
#endif
