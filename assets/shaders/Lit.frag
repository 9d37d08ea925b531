// Covers a lit model with staggered hull plates, and burns it as it takes damage.
uniform sampler2D _MainTex;
uniform sampler2D _FillTex;
uniform vec4 _Color;
uniform float _PanelScale;
uniform float _Damage;

in vec3 diffuse;
in vec3 shine;
in vec4 emission;
in vec4 surface;
#ifdef TEXTURED
in vec3 unpainted;
in vec2 uv;
#endif

out vec4 result;

const vec3 Soot = vec3(0.035, 0.03, 0.03);
const vec3 Ember = vec3(1.0, 0.36, 0.07);

float Scatter(vec2 cell) {
    vec2 mixed = fract(cell * vec2(0.3183, 0.3679) + vec2(0.71, 0.113)) * 17.0;
    return fract(mixed.x * mixed.y * (mixed.x + mixed.y));
}

float Blotches(vec2 at) {
    vec2 cell = floor(at);
    vec2 t = smoothstep(0.0, 1.0, at - cell);
    return mix(mix(Scatter(cell), Scatter(cell + vec2(1.0, 0.0)), t.x),
               mix(Scatter(cell + vec2(0.0, 1.0)), Scatter(cell + 1.0), t.x), t.y);
}

// The factor by which plates and their seams shade the hull. They fade out before they get small enough to shimmer.
float Plating() {
    vec2 perPixel = fwidth(surface.xy) + 0.0001;
    float row = floor(surface.y);
    float rowChance = Scatter(vec2(row, 7.0));
    float stretch = 0.35 + 0.4 * rowChance;
    vec2 at = vec2(surface.x * stretch + rowChance * 5.0, surface.y);
    vec2 pixelsToSeam = (0.5 - abs(fract(at) - 0.5)) / (perPixel * vec2(stretch, 1.0));
    float seam = clamp(1.1 - min(pixelsToSeam.x, pixelsToSeam.y), 0.0, 1.0);
    float visible = clamp(1.4 - 5.0 * max(perPixel.x, perPixel.y), 0.0, 1.0) * step(0.0001, _PanelScale);
    return 1.0 + visible * ((Scatter(floor(at)) - 0.5) * 0.17 - seam * 0.22);
}

void main() {
    vec3 hull = diffuse;
#ifdef TEXTURED
    hull = mix(unpainted, diffuse, texture(_FillTex, uv).r) * texture(_MainTex, uv).rgb;
#endif
    vec3 lit = (hull + shine) * Plating();
    vec3 glow = emission.rgb;

    if (_Damage > 0.0) {
        float depth = _Damage * 0.62 - (Blotches(surface.zw) * 0.7 + Blotches(surface.zw * 3.7) * 0.3);
        float burnt = smoothstep(-0.12, 0.06, depth) * min(_Damage * 4.0, 1.0);
        float smoulder = smoothstep(0.26, 0.5, depth);
        lit = mix(lit * (1.0 - 0.4 * _Damage), Soot + lit * 0.2, burnt) + Ember * smoulder * (1.0 - emission.a);
        glow *= 1.0 - 0.9 * _Damage;
    }
    result = vec4(min(lit + glow, 1.0), 1.0) * _Color.a;
}
