// A shape whose edge lies where the texture's alpha crosses one half, with an optional halo around it.
uniform sampler2D _MainTex;
uniform float _GlowAmount;

in vec2 uv;
in vec4 tint;

out vec4 result;

void main() {
    float field = texture(_MainTex, uv).a;
    float perPixel = max(length(vec2(dFdx(field), dFdy(field))), 0.0001);
    float shape = clamp((field - 0.5) / perPixel + 0.5, 0.0, 1.0);
    float halo = 4.0 * field * field * _GlowAmount * (1.0 - shape);
    result = tint * shape + vec4(tint.rgb * halo, 0.0);
}
