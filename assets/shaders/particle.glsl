// Specks and trails. The normal carries the look (soft, dot, star, chip, puff) and the glow.
// In the UI, _UseClipRect keeps them inside _ClipRect, which is in canvas units.
PASSED vec4 tint;
PASSED vec4 placeAndPoint;
PASSED float look;

#ifdef VERTEX
uniform vec4 _ScreenToCanvas;

void main() {
    gl_Position = Clip(position);
    tint = vec4(color.rgb * color.a, color.a * (1.0 - normal.y));
    placeAndPoint = vec4(uv, position.xy * _ScreenToCanvas.xy + _ScreenToCanvas.zw);
    look = normal.x;
}
#else
uniform vec4 _ClipRect;
uniform float _UseClipRect;

void main() {
    vec2 p = abs(placeAndPoint.xy);
    float reach = dot(p, p);
    float cover = look < 0.5 ? max(1.0 - reach, 0.0) * max(1.0 - reach, 0.0)
                : look < 1.5 ? clamp((1.0 - reach) * 6.0, 0.0, 1.0)
                : look < 2.5 ? clamp((1.0 - sqrt(p.x) - sqrt(p.y)) * 6.0, 0.0, 1.0)
                : look < 3.5 ? clamp((1.0 - p.x - p.y * 1.7) * 12.0, 0.0, 1.0)
                             : clamp((1.0 - reach) * 5.0, 0.0, 1.0);
    // A puff has a lit cap towards the sun, up and a little right, and a shaded belly: two tones
    // with a soft seam, as a cartoon cloud.
    float fromSun = length(placeAndPoint.xy - vec2(0.35, 0.45));
    float light = look < 3.5 ? 1.0 : mix(1.22, 0.74, smoothstep(0.75, 1.05, fromSun));
    vec2 inside = step(_ClipRect.xy, placeAndPoint.zw) * step(placeAndPoint.zw, _ClipRect.zw);
    result = vec4(tint.rgb * light, tint.a) * cover * mix(1.0, inside.x * inside.y, _UseClipRect);
}
#endif
