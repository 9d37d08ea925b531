// The shapes of the maps, in their owner's two colours: the first where a vertex is opaque, the second as it fades.
uniform vec4 _Primary;
uniform vec4 _Secondary;

in vec2 uv;
in vec4 tint;

out vec4 result;

void main() {
    vec4 paint = mix(_Secondary, _Primary, min(tint.a * 3.0 + 0.3, 1.0));
    result = vec4(paint.rgb, 1.0) * paint.a * tint.a;
}
