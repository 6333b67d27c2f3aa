/*
 * Counts the contents of each frame in place of drawing it, keeping the latest frame's numbers and
 * running totals; pixel requests report failure.
 */
#include "engine/render/NullRenderBackend.h"

#include "engine/log/Log.h"

namespace engine {

void NullRenderBackend::Render(const RenderFrame& frame) {
    ++_frames;
    // Cleared first, because the loops below add to these counters.
    _last = {};
    _last.Meshes = frame.Meshes.size();
    for (const MeshDraw& draw : frame.Meshes) _last.ShadowCasters += draw.CastShadows ? 1 : 0;
    // A batch without a particle list counts as zero.
    for (const ParticleBatch& batch : frame.Particles) _last.Particles += batch.Particles ? batch.Particles->size() : 0;
    if (frame.Ui) {
        for (const UiDrawItem& item : frame.Ui->items) {
            if (item.kind == UiDrawItem::Kind::Quad) ++_last.UiQuads;
            else ++_last.UiTexts;
        }
    }
    // Added only once the frame's counts are complete, so each frame enters the totals once.
    _total.Meshes += _last.Meshes;
    _total.ShadowCasters += _last.ShadowCasters;
    _total.Particles += _last.Particles;
    _total.UiQuads += _last.UiQuads;
    _total.UiTexts += _last.UiTexts;
}

bool NullRenderBackend::ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba) {
    width = height = 0;
    rgba.clear();
    return false;
}

bool NullRenderBackend::SaveScreenshot(const std::filesystem::path& path) {
    Log::Error("screenshot {} not written: the null renderer draws no pixels (run with a window)", path.string());
    return false;
}

}  // namespace engine
