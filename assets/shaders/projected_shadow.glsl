// A lit surface that gets no sun where a shadow camera's picture, _MainTex, shows something.
PASSED vec3 inShade;
PASSED vec4 sunAndHaze;
PASSED vec4 inPicture;

#ifdef VERTEX
uniform mat4 _WorldToCameraMatrix;
uniform mat4 _ProjectionMatrix;

void main() {
    gl_Position = Clip(position);
    inShade = color.rgb * Ambient();
    sunAndHaze = vec4(color.rgb * Sunlight(), HazeAt(gl_Position));
    inPicture = _ProjectionMatrix * _WorldToCameraMatrix * vec4(position, 1.0);
}
#else
void main() {
    vec2 place = inPicture.xy / inPicture.w;
    bool isInView = inPicture.w > 0.0 && all(lessThan(abs(place), vec2(1.0)));
    float cover = texture(_MainTex, place * 0.5 + 0.5).a * float(isInView);
    result = vec4(Hazed(inShade + sunAndHaze.rgb * (1.0 - cover), sunAndHaze.a), 1.0);
}
#endif
