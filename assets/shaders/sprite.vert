layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec3 aPlace;

uniform mat4 uToClip;

out vec4 vColor;
out vec3 vPlace;

void main() {
    gl_Position = uToClip * vec4(aPosition, 1.0);
    vColor = aColor;
    vPlace = aPlace;
}
