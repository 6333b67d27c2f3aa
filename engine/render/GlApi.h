/*
 * Declares the table of OpenGL function pointers that the GL backend calls through. One macro list
 * pairs function pointer types with names and is expanded twice: here into the members of GlApi,
 * and in GlApi::Load into the lookups that fill them. Adding a row therefore adds a member and
 * also makes that function compulsory, since Load fails when a lookup returns null. Load has to
 * succeed before the renderers call through the table. GlInstanceBatches, GlMeshCache and
 * GlSceneRenderer keep a reference to it and GlProgram keeps a pointer, so it must outlive them
 * and stay at one address.
 */
#pragma once

#include <GL/glcorearb.h>

#include <functional>
#include <string>

namespace engine {

// The OpenGL entry points the GL backend uses, loaded through the context's own lookup (for
// example SDL_GL_GetProcAddress), so nothing links against a GL library and GLES 3 drivers work too.
#define BRIM_GL_FUNCTIONS(X)                                                  \
    X(PFNGLGETSTRINGPROC, GetString)                                          \
    X(PFNGLGETINTEGERVPROC, GetIntegerv)                                      \
    X(PFNGLGETERRORPROC, GetError)                                            \
    X(PFNGLVIEWPORTPROC, Viewport)                                            \
    X(PFNGLSCISSORPROC, Scissor)                                              \
    X(PFNGLCLEARCOLORPROC, ClearColor)                                        \
    X(PFNGLCLEARPROC, Clear)                                                  \
    X(PFNGLENABLEPROC, Enable)                                                \
    X(PFNGLDISABLEPROC, Disable)                                              \
    X(PFNGLBLENDFUNCSEPARATEPROC, BlendFuncSeparate)                          \
    X(PFNGLDEPTHMASKPROC, DepthMask)                                          \
    X(PFNGLDEPTHFUNCPROC, DepthFunc)                                          \
    X(PFNGLCULLFACEPROC, CullFace)                                            \
    X(PFNGLFRONTFACEPROC, FrontFace)                                          \
    X(PFNGLPOLYGONOFFSETPROC, PolygonOffset)                                  \
    X(PFNGLCOLORMASKPROC, ColorMask)                                          \
    X(PFNGLGENBUFFERSPROC, GenBuffers)                                        \
    X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                                  \
    X(PFNGLBINDBUFFERPROC, BindBuffer)                                        \
    X(PFNGLBUFFERDATAPROC, BufferData)                                        \
    X(PFNGLBUFFERSUBDATAPROC, BufferSubData)                                  \
    X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                              \
    X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)                        \
    X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                              \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray)              \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)                      \
    X(PFNGLVERTEXATTRIBDIVISORPROC, VertexAttribDivisor)                      \
    X(PFNGLCREATESHADERPROC, CreateShader)                                    \
    X(PFNGLSHADERSOURCEPROC, ShaderSource)                                    \
    X(PFNGLCOMPILESHADERPROC, CompileShader)                                  \
    X(PFNGLGETSHADERIVPROC, GetShaderiv)                                      \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)                            \
    X(PFNGLDELETESHADERPROC, DeleteShader)                                    \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram)                                  \
    X(PFNGLATTACHSHADERPROC, AttachShader)                                    \
    X(PFNGLLINKPROGRAMPROC, LinkProgram)                                      \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                                    \
    X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)                          \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                                  \
    X(PFNGLUSEPROGRAMPROC, UseProgram)                                        \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)                        \
    X(PFNGLUNIFORM1IPROC, Uniform1i)                                          \
    X(PFNGLUNIFORM1FPROC, Uniform1f)                                          \
    X(PFNGLUNIFORM2FPROC, Uniform2f)                                          \
    X(PFNGLUNIFORM3FPROC, Uniform3f)                                          \
    X(PFNGLUNIFORM4FPROC, Uniform4f)                                          \
    X(PFNGLUNIFORMMATRIX3FVPROC, UniformMatrix3fv)                            \
    X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv)                            \
    X(PFNGLGENTEXTURESPROC, GenTextures)                                      \
    X(PFNGLDELETETEXTURESPROC, DeleteTextures)                                \
    X(PFNGLBINDTEXTUREPROC, BindTexture)                                      \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                                  \
    X(PFNGLTEXIMAGE2DPROC, TexImage2D)                                        \
    X(PFNGLTEXSUBIMAGE2DPROC, TexSubImage2D)                                  \
    X(PFNGLTEXPARAMETERIPROC, TexParameteri)                                  \
    X(PFNGLPIXELSTOREIPROC, PixelStorei)                                      \
    X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers)                              \
    X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers)                        \
    X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer)                              \
    X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D)                    \
    X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, FramebufferRenderbuffer)              \
    X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus)                \
    X(PFNGLGENRENDERBUFFERSPROC, GenRenderbuffers)                            \
    X(PFNGLDELETERENDERBUFFERSPROC, DeleteRenderbuffers)                      \
    X(PFNGLBINDRENDERBUFFERPROC, BindRenderbuffer)                            \
    X(PFNGLRENDERBUFFERSTORAGEPROC, RenderbufferStorage)                      \
    X(PFNGLBLITFRAMEBUFFERPROC, BlitFramebuffer)                              \
    X(PFNGLREADBUFFERPROC, ReadBuffer)                                        \
    X(PFNGLDRAWBUFFERSPROC, DrawBuffers)                                      \
    X(PFNGLREADPIXELSPROC, ReadPixels)                                        \
    X(PFNGLFINISHPROC, Finish)                                                \
    X(PFNGLDRAWELEMENTSPROC, DrawElements)                                    \
    X(PFNGLDRAWARRAYSPROC, DrawArrays)                                        \
    X(PFNGLDRAWARRAYSINSTANCEDPROC, DrawArraysInstanced)                      \
    X(PFNGLDRAWELEMENTSINSTANCEDPROC, DrawElementsInstanced)

// Holds the entry points as plain members, so a call reads gl.Clear(mask) where linked code would
// say glClear(mask). They are null until Load fills them, which is why ~GlRenderBackend tests
// DeleteFramebuffers before it releases its target. When a first Load fails, the members ahead of
// the missing one are already set, while that one and those after it are still null, so a table
// whose Load returned false must not be used for drawing.
struct GlApi {
    using Loader = std::function<void*(const char*)>;

// Turns one row into one member: X(PFNGLCLEARPROC, Clear) becomes "PFNGLCLEARPROC Clear =
// nullptr;". The type has to match the function, because Load converts the looked-up address with
// reinterpret_cast and the compiler cannot notice a wrong pairing.
#define BRIM_GL_DECLARE(type, name) type name = nullptr;
    // Load looks the functions up in this same order, so when two are missing the one nearer the
    // top of the list is reported. Callers use the members by name and do not depend on the order.
    // A row added to the list should name a function that both desktop GL 3.3 core and GLES 3.0
    // have, or the loader may return null on one of them and the whole backend is refused there.
    BRIM_GL_FUNCTIONS(BRIM_GL_DECLARE)
#undef BRIM_GL_DECLARE

    // True when the context is OpenGL ES (shaders then use "#version 300 es").
    bool IsEs = false;

    // Fills every entry point; on failure names the first one that is missing.
    bool Load(const Loader& loader, std::string& missing);
};

}  // namespace engine
