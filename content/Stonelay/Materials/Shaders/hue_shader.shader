// Turns the hue by _Hue (1 is a full turn), multiplies the saturation and adds _Value to the brightness.
uniform float _Hue = 0.0;
uniform float _Saturation = 1.0;
uniform float _Value = 0.0;
uniform float _Alpha = 1.0;

const vec3 kGreyAxis = vec3(0.57735);

vec4 Shade(vec4 color) {
    float angle = _Hue * 6.28319;
    vec3 grey = kGreyAxis * dot(kGreyAxis, color.rgb);
    vec3 chroma = (color.rgb - grey) * cos(angle) + cross(kGreyAxis, color.rgb) * sin(angle);
    return vec4(grey + chroma * _Saturation + _Value, color.a * _Alpha);
}
