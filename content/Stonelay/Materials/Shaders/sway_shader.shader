// Bends sideways what lies above the local height _StartPos, by up to _Amplitude for each unit above it.
uniform float _Speed = 2.0;      // Radians per second.
uniform float _Frequency = 0.5;  // Radians per unit of height.
uniform float _Amplitude = 0.08;
uniform float _StartPos = 0.0;
uniform float _Delay = 0.0;      // Seconds.
uniform float _CustomColor = 1.0;
uniform vec4 _Color = vec4(1.0, 1.0, 1.0, 1.0);

vec2 Displace(vec2 position) {
    float height = max(position.y - _StartPos, 0.0);
    return position + vec2(_Amplitude * height * sin((uTime - _Delay) * _Speed - height * _Frequency), 0.0);
}

vec4 Shade(vec4 color) {
    return color * mix(vec4(1.0), _Color, _CustomColor);
}
