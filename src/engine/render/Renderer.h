#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameDamage.h"
#include "engine/render/HiddenSteps.h"
#include "engine/render/Mesh.h"
#include "engine/render/PicturePreparer.h"
#include "engine/render/PictureSize.h"
#include "engine/render/RendererChoice.h"
#include "engine/render/ScreenRect.h"
#include "engine/render/SettledLayer.h"
#include "engine/render/SpriteTextures.h"
#include "engine/render/SoftwareCopy.h"
#include "engine/render/SoftwareStretch.h"
#include "engine/render/SoftwareTriangles.h"
#include "engine/render/SurfacePtr.h"
#include "engine/render/Texture.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Surface;
struct SDL_Window;

namespace engine {

class Sprite;

// Draws into one render target: a window (accelerated, vsync) or, headless, an offscreen
// surface through SDL's software renderer, so tests need no display. Both backends draw the
// same triangles through SDL_RenderGeometry, so a headless screenshot shows what the window shows
// (the software renderer's triangles are drawn by SoftwareTriangles, and its blended copies by
// SoftwareCopy, to SDL's pixel).
//
// Coordinates are target pixels with the origin at the top-left and y growing downwards (SDL's
// convention). The game's screen points (Camera, input) have their origin at the bottom-left;
// convert with `height() - y`.
//
// Sprites are drawn from textures of the size they are shown at (PictureSize), kept by content
// while the loaded scenes use them (SpriteTextures). A window's renderer also prepares
// pictures ahead (PicturePreparer): what the scenes will draw, and a better size of what is
// drawn meanwhile through a texture of a neighbouring size. A picture that has no texture
// near its size when it is drawn is made at once, so nothing is ever drawn missing. While the
// picture cache keeps pictures, a window's renderer holds textures only for what is shown: a
// hidden picture is prepared onto the disk and read back when it shows, and one not drawn for
// kIdleFrames is let go. Headless the renderer draws only for screenshots and makes each
// picture when it is drawn, so a screenshot never depends on how fast the machine is (unless
// it is set to prepare, as a window's renderer does, for benchmarks of a window's frames).
class Renderer {
 public:
  // An offscreen target of that size; no video driver needed.
  static std::unique_ptr<Renderer> CreateHeadless(int width, int height);
  // Draws into the window with the renderer RendererChoice picks for `preference`.
  // Returns null (with an error line) if the window has no usable renderer.
  static std::unique_ptr<Renderer> CreateForWindow(SDL_Window* window, RendererPreference preference);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  bool isHeadless() const { return base_ != nullptr; }
  int width() const;
  int height() const;
  // Headless only: a new offscreen target of that size (a window's size follows the window).
  void SetSize(int width, int height);

  // Fills the whole target, whatever the clip.
  void Clear(Color color);
  // Draws only inside the rectangle from now on (whole pixels), or again everywhere.
  void SetClip(const std::optional<ScreenRect>& clip);
  // Triangles in target pixels, textured when a texture is given (colour multiplies it).
  void DrawMesh(const Mesh& mesh, const Texture* texture = nullptr);
  void FillRect(const ScreenRect& rect, Color color);
  // The sprite stretched over the rectangle, tinted by the colour.
  void DrawSprite(const Sprite& sprite, const ScreenRect& rect, Color tint);
  // Pixels of the target a sprite covers when drawn through that map from its object to the
  // target (100 sprite pixels to a unit), along its width and its height.
  static Vector2 DrawnPixels(const Sprite& sprite, const Affine2D& objectToTarget);
  // Shows what was drawn (window only; headless keeps the target as it is): the frame just drawn,
  // whole or, on the software renderer, the boxes of it drawn again.
  void Present();

  // The render step's frame is recorded first and reaches the target only when it differs from
  // the frame shown last, or when `mustDraw` (a screenshot reads the target): a screen where
  // nothing moved, faded or changed costs no drawing and no present. A target that keeps its
  // pixels between frames (the software renderer's) is drawn again only around what changed
  // (FrameDamage), from the kept pixels of the frame's still first steps (SettledLayer). Draws
  // outside a frame reach the target at once.
  void BeginFrame();
  // True when the frame was drawn into the target (and is to be presented).
  bool FinishFrame(bool mustDraw);
  // The window lost what it showed (uncovered, say): the next frame is drawn whatever it holds.
  void ForgetShownFrame() { shownValid_ = false; }

  // A texture of this renderer from pixels (any SDL format); null with an error line on failure.
  std::unique_ptr<Texture> CreateTexture(const SDL_Surface* surface);
  // The texture that draws the sprite covering that many target pixels (DrawnPixels); null
  // when the drawing covers nothing or the picture cannot be made.
  const Texture* TextureFor(const Sprite& sprite, Vector2 drawnPixels);

  // The loaded scenes' pictures, between StartSceneUse and DropUnusedPictures: each one named
  // with ExpectPicture keeps its texture when it fits the size named, and is queued to be
  // prepared at that size when not (a window's renderer only). What the scenes do not name,
  // and nothing drew in between, is freed. `shown`: drawn now, not hidden until later.
  void StartSceneUse();
  void ExpectPicture(const Sprite& sprite, Vector2 drawnPixels, bool shown);
  void DropUnusedPictures() { pictures_.DropUnused(); }
  // Makes queued pictures for about that many seconds (a window's renderer only).
  void PrepareQueued(double seconds);
  // Frames a picture stays after it was last drawn: a blink or a passing shadow keeps its
  // texture, a situation played out gives its pictures back.
  static constexpr long kIdleFrames = 180;
  // Once a frame, after drawing: frees what was drawn before but not in the last kIdleFrames
  // frames (a window's renderer only, and only what the picture cache can give back).
  void LetGoIdlePictures();
  bool prepares() const { return prepares_; }
  // Whether pictures are prepared ahead; a window's renderer starts with it, a headless one
  // without (and draws every frame with it, as a window does).
  void SetPrepares(bool prepares);
  PicturePreparer& preparer() { return preparer_; }
  int spriteTextureCount() const { return pictures_.count(); }
  // Vector pictures made while drawing, because nothing had made them ahead (or not near the
  // size drawn): each one a frame waits for.
  int madeOnTheSpot() const { return madeOnTheSpot_; }

  // Asks for a PNG of the next rendered frame; the frame's render step writes it. Headless, a
  // frame is only drawn when a screenshot has been asked for.
  void RequestScreenshot(const std::string& path) { pendingScreenshots_.push_back(path); }
  bool screenshotRequested() const { return !pendingScreenshots_.empty(); }
  // Writes the requested PNGs of what is in the target now; called after a frame is drawn.
  void SaveRequestedScreenshots();
  // Writes a PNG of what is in the target now. False, with an error line, if it cannot.
  bool SaveScreenshot(const std::string& path);
  // The colour of one target pixel as drawn so far (tests and tools).
  Color ReadPixel(int x, int y);

  SDL_Renderer* sdl() const { return renderer_; }

 private:
  Renderer(SDL_Renderer* renderer, SDL_Surface* base);
  bool MakeTarget(int width, int height);
  void ClearNow(Color color);
  void SetClipNow(const std::optional<ScreenRect>& clip);
  void DrawMeshNow(const Mesh& mesh, const Texture* texture);
  // The mesh's vertices as SDL takes them, into sdlVertices_.
  void ToSdlVertices(const Mesh& mesh, const Texture* texture);
  std::optional<TargetPixels> OwnPixels();
  bool DrawTrianglesOurselves(const Mesh& mesh, const Texture& texture, SDL_BlendMode blend);
  bool FillTrianglesOurselves(const Mesh& mesh, SDL_BlendMode blend);
  // True when the copy was made (or there was nothing to copy); false when it is SDL's to make.
  bool CopyOurselves(const Texture& texture, const SDL_Rect& source, const SDL_FRect& destination, SDL_Color tint,
                     SDL_BlendMode blend);
  bool DrawRecorded(bool mustDraw);
  // The software renderer draws into memory that stays as it was drawn: the headless target, or
  // the window's plain framebuffer, which SDL copies to the screen whole at each present.
  bool keepsPixels() const { return stretch_ != nullptr; }
  // The recorded frame over the whole target, but for the steps hidden under opaque ones.
  void DrawWhole(size_t layerSteps);
  size_t LayerToMake();
  size_t PutLayerBack(const PixelBox& box);
  void DrawWithin(const PixelBox& box);
  void DrawSteps(const PixelBox& box, size_t first, const std::vector<PixelBox>& shown);
  void ClipWithin(const std::optional<ScreenRect>& clip, const PixelBox& within);
  HiddenSteps::Cover OpaqueCover() const;
  PixelBox OpaquePixels(const DrawList::Step& step) const;
  void FillWithin(const SDL_Rect& area, Color color);
  // Fills whole pixels with the colour, blended so, inside the clip.
  void FillPixels(const SDL_Rect& pixels, SDL_Color color, SDL_BlendMode blend);
  static SDL_Rect PixelClip(const ScreenRect& clip);
  bool CopyRect(const Mesh& mesh, const Texture& texture);
  bool FillPlainRect(const Mesh& mesh);
  const Texture* VectorTexture(const Sprite& sprite, Vector2 drawnPixels);
  const Texture* RasterTexture(const Sprite& sprite);
  const Texture* MakeUnprepared(const Sprite& sprite, Vector2 drawnPixels, const RasterSize& want);
  const Texture* MakePicture(const Sprite& sprite, const RasterSize& size);
  const Texture* KeepPicture(const Sprite& sprite, const RasterSize& size, const SurfacePtr& pixels);
  PicturePreparer::Rest BeginPicture(const Sprite& sprite, const RasterSize& size, PicturePreparer::Keep keep);
  bool HasFitting(const Sprite& sprite, const RasterSize& size) const;
  // The picture read from the cache into a texture; null when the cache does not hold it.
  const Texture* KeepStored(const Sprite& sprite, const RasterSize& size);
  static RasterSize RasterFor(const Sprite& sprite, Vector2 drawnPixels);

  SDL_Renderer* renderer_ = nullptr;
  // Headless: the software renderer draws into `base_`, the surface it is made on, of the size
  // asked for first; a new size set later is drawn into a target texture of that size (so every
  // texture made so far is kept), until the first size comes back.
  SDL_Surface* base_ = nullptr;
  SDL_Texture* target_ = nullptr;
  std::vector<SDL_Vertex> sdlVertices_;  // reused by DrawMesh
  Mesh quad_;                            // reused by FillRect and DrawSprite
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);  // watched by its textures
  SpriteTextures pictures_;
  std::unique_ptr<SoftwareStretch> stretch_;  // the software renderer's
  std::unique_ptr<SoftwareTriangles> triangles_;  // the software renderer's
  std::unique_ptr<SoftwareCopy> copies_;          // the software renderer's
  PicturePreparer preparer_;
  bool prepares_ = false;
  long pictureFrame_ = 0;  // frames seen by LetGoIdlePictures
  int madeOnTheSpot_ = 0;
  std::vector<std::string> pendingScreenshots_;
  bool recording_ = false;
  bool shownValid_ = false;
  DrawList recorded_;  // the frame being recorded
  DrawList shown_;     // the frame in the target now
  std::vector<SDL_Rect> redrawn_;  // where the last frame drawn was drawn, in whole pixels
  SettledLayer layer_;             // the software renderer's
  std::vector<std::unique_ptr<Texture>> retiredInFrame_;  // replaced while the frame was recorded
};

}  // namespace engine
