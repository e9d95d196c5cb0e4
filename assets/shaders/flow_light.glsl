// A wide and a narrow slanted band of light that sweep across a sprite.
PASSED vec4 tint;
PASSED vec2 place;

#ifdef VERTEX
void main() {
    gl_Position = Clip(position);
    tint = Premultiplied(color);
    place = uv;
}
#else
uniform vec4 _FlowlightColor;
uniform float _Power, _MoveSpeed, _MoveTime, _LargeWidth, _LittleWidth, _SkewRadio, _Lengthlitandlar;
uniform float _WidthRate, _HeightRate, _XOffset, _YOffset;

// The widths are squares of half a band's share of the sprite.
float Band(float away, float width) { return clamp(1.0 - away * away / width, 0.0, 1.0); }

void main() {
    vec4 texel = texture(_MainTex, place) * tint;
    vec2 share = (place - vec2(_XOffset, _YOffset)) / vec2(_WidthRate, _HeightRate);
    float away = share.x + share.y * _SkewRadio - _MoveTime * _MoveSpeed * 0.4;
    float light = Band(away, _LargeWidth) + Band(away + _Lengthlitandlar, _LittleWidth);
    result = texel + vec4(_FlowlightColor.rgb * light * _Power * texel.a, 0.0);
}
#endif
