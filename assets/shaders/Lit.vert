// Lights a model's vertices. The lamps travel with the camera, as in a studio, so a hull reads well from every side:
// a warm key from the upper left, a cool fill from the lower right, and a rim from behind.
uniform mat4 toClip;
uniform mat4 toView;
uniform mat3 normalToView;
uniform float perspective;
uniform vec4 _Color;
uniform vec4 _Primary;
uniform vec4 _Secondary;
uniform vec4 _Glow;
uniform vec4 _Tiling;
uniform float _GlowScale;
uniform float _Brightness;
uniform float _PanelScale;
uniform float _DamageScale;

in vec3 position;
in vec3 normal;
in vec2 texCoord;
in vec4 color;
in vec4 finish; // primary paint, secondary paint, emissive, gloss

out vec3 diffuse;
out vec3 shine;
out vec4 emission; // the light, and how far it replaces the plating
out vec4 surface;  // the position on the face, in plates (xy) and in burns (zw)
#ifdef TEXTURED
out vec3 unpainted;
out vec2 uv;
#endif

const vec3 KeyDirection = normalize(vec3(-0.55, 0.62, -0.56));
const vec3 KeyColor = vec3(1.0, 0.94, 0.84);
const vec3 FillDirection = normalize(vec3(0.75, -0.35, -0.4));
const vec3 FillColor = vec3(0.16, 0.23, 0.36);
const vec3 RimDirection = normalize(vec3(0.7, 0.35, 0.6));
const vec3 RimColor = vec3(0.25, 0.5, 0.8);
const vec3 Ambient = vec3(0.15, 0.17, 0.23);
const float NormalBrightness = 0.8;
const float NormalGlowScale = 4.0;
// Paints are dark, saturated colours; under the lamps they need lifting to stand beside bare metal.
const float PaintGain = 1.2;

// Projects along the axis that the face looks at most, so that plates need no texture coordinates.
vec2 OnFace() {
    vec3 facing = abs(normal);
    if (facing.z >= facing.x && facing.z >= facing.y) {
        return vec2(position.x, abs(position.y));
    }
    return facing.y >= facing.x ? position.xz : vec2(abs(position.y), position.z);
}

void main() {
    gl_Position = toClip * vec4(position, 1.0);

    vec3 n = normalize(normalToView * normal);
    vec3 toEye = perspective > 0.5 ? -normalize((toView * vec4(position, 1.0)).xyz) : vec3(0.0, 0.0, -1.0);
    float emissive = finish.z;
    float gloss = finish.w;
    vec3 exposure = _Color.rgb * (_Brightness / NormalBrightness) * (1.0 - emissive);

    vec3 paint = mix(mix(vec3(1.0), _Primary.rgb * PaintGain, finish.x), _Secondary.rgb * PaintGain, finish.y);
    float key = max(dot(n, KeyDirection) * 0.9 + 0.1, 0.0);
    vec3 light = Ambient + KeyColor * key + FillColor * max(dot(n, FillDirection), 0.0);
    diffuse = color.rgb * paint * light * exposure;

    float highlight = pow(max(dot(n, normalize(KeyDirection + toEye)), 0.0), mix(8.0, 36.0, gloss));
    float grazing = 1.0 - max(dot(n, toEye), 0.0);
    float rim = grazing * grazing * (0.2 + max(dot(n, RimDirection), 0.0));
    shine = (KeyColor * highlight * gloss * 0.5 + RimColor * rim * 0.7) * exposure;

    vec3 glow = color.rgb * paint * _Glow.rgb * _Color.rgb * (_GlowScale / NormalGlowScale);
    emission = vec4(glow * emissive, emissive);
    surface = vec4(OnFace() * _PanelScale, (OnFace() + position.yz * 0.6) * _DamageScale * 4.0);
#ifdef TEXTURED
    unpainted = color.rgb * light * exposure;
    uv = texCoord * _Tiling.xy + _Tiling.zw;
#endif
}
