// Puts a picture on the screen with its brightness, saturation and contrast changed.
PASSED vec2 place;

#ifdef VERTEX
void main() {
    gl_Position = vec4(position, 1.0);
    place = position.xy * 0.5 + 0.5;
}
#else
uniform float _Brightness;
uniform float _Saturation;
uniform float _Contrast;

void main() {
    vec3 c = texture(_MainTex, place).rgb * _Brightness;
    c = mix(vec3(dot(c, vec3(0.2126, 0.7152, 0.0722))), c, _Saturation);
    result = vec4(mix(vec3(0.5), c, _Contrast), 1.0);
}
#endif
