layout(location = 0) in vec2 aPixel;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aBorderColor;
layout(location = 4) in vec4 aForm;
layout(location = 5) in vec2 aTrim;

uniform vec2 uScreenSize;

out vec2 vUv;
out vec4 vColor;
flat out vec4 vBorderColor;
flat out vec4 vForm;
flat out vec2 vTrim;

vec4 Premultiplied(vec4 color) { return vec4(color.rgb * color.a, color.a); }

void main() {
    vUv = aUv;
    vColor = Premultiplied(aColor);
    vBorderColor = Premultiplied(aBorderColor);
    vForm = aForm;
    vTrim = aTrim;
    gl_Position = vec4((aPixel / uScreenSize * 2.0 - 1.0) * vec2(1, -1), 0, 1);
}
