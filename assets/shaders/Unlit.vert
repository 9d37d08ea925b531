// Places a vertex and hands on its colour, premultiplied. Every shader without a vertex stage of its own uses this one.
uniform mat4 toClip;
uniform vec4 _Color;
uniform vec4 _TintColor;
uniform vec4 _Tiling;

in vec3 position;
in vec2 texCoord;
in vec4 color;

out vec2 uv;
out vec4 tint;

void main() {
    gl_Position = toClip * vec4(position, 1.0);
    uv = texCoord * _Tiling.xy + _Tiling.zw;
    vec4 straight = color * _Color * _TintColor;
    tint = vec4(straight.rgb * straight.a, straight.a);
}
