/*
 * Wraps the GL objects that drawing needs: vertex buffers, shader programs, framebuffers and the
 * GL copies of textures. Textures creates a copy at first use, sends waiting patches whenever the
 * texture is looked up, and adds a Surface once something is to be drawn into it. The calls need a
 * current context and change its bindings without restoring them, so a caller cannot count on what
 * it had bound before.
 */
#include "engine/render/Gpu.h"

#include <GLES2/gl2ext.h>

#include <cstddef>

#include "engine/scene/Resources.h"

namespace engine::gpu {
namespace {

std::string ShaderSource(std::string_view shader) {
    const std::string path = fmt::format("shaders/{}.glsl", shader);
    const auto source = Resources::ReadAsset(path);
    if (!source) throw Fault("There is no {}", path);
    return *source;
}

// "lit:MATT" is "lit" with MATT defined.
void Compile(GLuint program, GLenum stage, std::string_view shader) {
    // For "lit:MATT" the colon is at 3 and the variant is "MATT". For "lit" both positions are
    // clamped to the length, 3, so the variant is empty and the file name is whole.
    const std::size_t colon = std::min(shader.find(':'), shader.size());
    const std::string_view variant = shader.substr(std::min(colon + 1, shader.size()));
    const std::string source =
        fmt::format("#version 300 es\n#define {}\n{}{}\n{}\n#line 1\n{}",
                    stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT", variant.empty() ? "" : "#define ",
                    variant, ShaderSource("common"), ShaderSource(shader.substr(0, colon)));
    const char* text = source.c_str();
    const GLuint object = glCreateShader(stage);
    glShaderSource(object, 1, &text, nullptr);
    glCompileShader(object);
    glAttachShader(program, object);
    // This only marks the shader: while attached it lives on, so its status and log can still be
    // read, and it goes with the program.
    glDeleteShader(object);

    GLint isCompiled = 0;
    glGetShaderiv(object, GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled) return;
    char log[512] = "";
    glGetShaderInfoLog(object, sizeof log, nullptr, log);
    throw Fault("shaders/{}.glsl does not compile: {}", shader, log);
}

// The buffer is attached to whichever framebuffer is bound at the time. With 0 samples the storage
// is an ordinary one.
void Attach(GLenum attachment, GLuint buffer, GLenum format, Size size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

bool HasAnisotropy() {
    const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions.find("texture_filter_anisotropic") != extensions.npos;
}

// GL takes an offset into the bound buffer where its signature says pointer.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): no pointer is made
}

}  // namespace

Geometry::Geometry() {
    // The vertex array records the attributes and the index buffer bound below, so it has to be
    // bound first. Later, binding the layout alone brings back the indices, but not
    // GL_ARRAY_BUFFER, which is why Upload binds the vertices again.
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    struct Attribute {
        GLint count;
        GLenum type;
        std::size_t offset;
    };
    // Colour bytes reach the shaders as floats from 0 to 1.
    const Attribute attributes[] = {{3, GL_FLOAT, offsetof(Vertex, position)},
                                    {3, GL_FLOAT, offsetof(Vertex, normal)},
                                    {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
                                    {2, GL_FLOAT, offsetof(Vertex, uv)}};
    // The attributes get locations 0 to 3 in the order of the table, and the shaders' inputs have
    // to agree with it.
    for (GLuint index = 0; const auto& [count, type, offset] : attributes) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index++, count, type, type == GL_UNSIGNED_BYTE ? GL_TRUE : GL_FALSE,
                              sizeof(Vertex), BufferOffset(offset));
    }
}

void Geometry::Upload(const Mesh& mesh) {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, mesh.vertices.size() * sizeof(Vertex), mesh.vertices.data(),
                 GL_DYNAMIC_DRAW);
    UploadIndices(mesh.indices);
}

void Geometry::UploadIndices(const std::vector<std::uint32_t>& list) {
    glBindVertexArray(layout);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, list.size() * sizeof(GLuint), list.data(), GL_DYNAMIC_DRAW);
}

// This writes into storage that Upload has made and cannot enlarge it, so the range must lie
// within the vertices last uploaded.
void Geometry::UpdateVertices(std::size_t first, std::span<const Vertex> list) {
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(first * sizeof(Vertex)),
                    static_cast<GLsizeiptr>(list.size_bytes()), list.data());
}

void Geometry::Draw(std::size_t firstIndex, std::size_t count) const {
    glBindVertexArray(layout);
    // Both numbers count indices, not triangles: a firstIndex of 6 starts 24 bytes into the
    // buffer.
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, BufferOffset(firstIndex * sizeof(GLuint)));
}

Program::Program(std::string_view shader) : id(glCreateProgram()) {
    const bool isSound = Guard(nullptr, [&] {
        Compile(id, GL_VERTEX_SHADER, shader);
        Compile(id, GL_FRAGMENT_SHADER, shader);
        glLinkProgram(id);
        GLint isLinked = 0;
        glGetProgramiv(id, GL_LINK_STATUS, &isLinked);
        if (!isLinked) throw Fault("The stages of shaders/{}.glsl do not fit together", shader);
    });
    // With id at 0, Use returns false and the destructor's glDeleteProgram does nothing.
    if (!isSound) glDeleteProgram(std::exchange(id, 0));
}

bool Program::Use() const {
    glUseProgram(id);
    return id != 0;
}

// Each name is looked up in GL once. One that the program lacks is kept as -1, which glUniform
// calls ignore. The Set methods write to the program in use, so Use comes before them.
GLint Program::Location(const std::string& name) {
    const auto [entry, isNew] = locations.try_emplace(name);
    if (isNew) entry->second = glGetUniformLocation(id, name.c_str());
    return entry->second;
}

void AllocateTexture(GLenum format, Size size) {
    // The storage has one level, and its size and format are fixed for good; later uploads can
    // only replace pixels.
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// The texture always hangs on the direct framebuffer. With samples, drawing goes to a second
// framebuffer, and reaches the texture only through Resolve.
Surface::Surface(GLuint texture, Size size, bool hasDepth, int samples) : size(size) {
    glBindFramebuffer(GL_FRAMEBUFFER, direct);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (samples > 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, multisampled.emplace());
        Attach(GL_COLOR_ATTACHMENT0, color, GL_RGBA8, size, samples);
    }
    // This lands on the framebuffer bound last, the multisampled one if there is one, so depth has
    // as many samples as the colour beside it.
    if (hasDepth) Attach(GL_DEPTH_STENCIL_ATTACHMENT, depth, GL_DEPTH24_STENCIL8, size, samples);
}

void Surface::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled ? *multisampled : direct);
    glViewport(0, 0, size.x, size.y);
}

void Surface::Resolve() const {
    // Without multisampling the drawing went straight into the texture.
    if (!multisampled) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, *multisampled);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, direct);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// The texture is left bound to the active unit, which the allocation and the uploads here rely on.
// The reference stays good while other entries come and go, since a map does not move its nodes.
Textures::Entry& Textures::EntryOf(const TexturePtr& texture) {
    const auto [found, isNew] = entries.try_emplace(texture);
    glBindTexture(GL_TEXTURE_2D, found->second.name);
    if (isNew) {
        AllocateTexture(GL_RGBA8, texture->GetSize());
        if (texture->anisotropy > 1 && HasAnisotropy())
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, texture->anisotropy);
    }
    // Patches are taken at every lookup, so changed pixels reach GL the next time the texture is
    // bound.
    for (const auto& [corner, picture] : texture->TakePatches()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, picture.size.x, picture.size.y, GL_RGBA,
                        GL_UNSIGNED_BYTE, picture.pixels.data());
    }
    return found->second;
}

void Textures::Bind(const TexturePtr& texture, int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    if (texture) {
        EntryOf(texture);
    } else {
        glBindTexture(GL_TEXTURE_2D, 0);
    }
}

const Surface& Textures::SurfaceOf(const TexturePtr& texture, int samples) {
    // Unit 0 is made active first, so that EntryOf does not replace a texture bound to another
    // unit. Unbinding afterwards keeps the texture from being sampled there while it is drawn
    // into.
    Bind(nullptr, 0);
    Entry& entry = EntryOf(texture);
    Bind(nullptr, 0);
    // The surface is made once; a different number of samples in a later call has no effect.
    if (!entry.surface)
        entry.surface.emplace(entry.name, texture->GetSize(), texture->depthBits > 0, samples);
    return *entry.surface;
}

// Erasing an entry deletes its GL texture and framebuffers, so the context must still be current.
void Textures::ForgetExpired() {
    std::erase_if(entries, [](const auto& entry) { return entry.first.expired(); });
}

}  // namespace engine::gpu
