#pragma once

#include <filesystem>

#include "engine/render/Pixels.h"

/// Turns the loaded scenes into a frame. Only these functions need a GL context.
namespace engine::Graphics {

/// Draws every camera and overlay into the game's area of the current context, and paints the window around it.
void DrawFrame();
/// Waits until the frame is really drawn, for timing.
void Finish();
/// The frame drawn last, the whole window.
Pixels ReadPixels();
bool SavePng(const Pixels& pixels, const std::filesystem::path& path);
/// How many draw calls the last frame took.
int DrawCalls();

}  // namespace engine::Graphics
