// Fills the shadow map.
#ifdef VERTEX
void main() { gl_Position = Clip(position); }
#else
void main() { result = vec4(1.0); }
#endif
