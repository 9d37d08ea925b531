// A whirl of two colours around a white-hot eye, on a quad.
uniform vec4 _TintColorA;
uniform vec4 _TintColorB;
in vec2 uv;
in vec4 tint;
out vec4 result;

void main() {
    vec2 point = uv * 2.0 - 1.0;
    float radius = length(point);
    float arms = 0.5 + 0.5 * sin(atan(point.y, point.x + 0.0001) * 3.0 + radius * 13.0);
    float inside = max(1.0 - radius, 0.0);
    vec3 whirl = mix(_TintColorA.rgb, _TintColorB.rgb, radius) * inside * (0.25 + 1.5 * arms * arms * arms);
    result = vec4(whirl + pow(inside, 7.0), inside) * tint;
}
