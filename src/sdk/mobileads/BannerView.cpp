/*
 * Loads a banner into its strip and turns taps into an opening and, a frame later, a closed event.
 * Pending work holds only weak pointers, so dropping the handle ends the banner and silences its
 * late answers.
 */
#include "sdk/mobileads/BannerView.h"

#include "sdk/standin/AdServer.h"
#include "sdk/standin/PlatformWork.h"

namespace sdk {

namespace {
constexpr const char* kFormat = "mobile.banner";
}  // namespace

// weakSelf_ is still empty here; the handler reads it at the tap, after Create has filled it.
BannerView::BannerView()
    : strip_("MobileBannerAd", BannerStrip::Size::Banner, [this] {
        PlatformWork::NextFrame([weak = weakSelf_] {
          if (auto self = weak.lock()) self->Clicked();
        });
      }) {}

std::shared_ptr<BannerView> BannerView::Create(const std::string&, AdSize, AdPosition) {
  std::shared_ptr<BannerView> view(new BannerView());
  view->weakSelf_ = view;
  return view;
}

void BannerView::LoadAd(const AdRequest&) {
  AdServer::Request(kFormat, [weak = weakSelf_](std::optional<AdErrorCode> error) {
    auto self = weak.lock();
    if (!self) return;
    if (error) {
      self->onAdFailedToLoad.Invoke(*self, AdFailedToLoadEventArgs{LoadAdError(*error)});
      return;
    }
    // Shown before the event, so handlers already find the banner visible.
    self->strip_.SetVisible(true);
    self->onAdLoaded.Invoke(*self, AdEventArgs{});
  });
}

void BannerView::Clicked() {
  onAdOpening.Invoke(*this, AdEventArgs{});
  PlatformWork::NextFrame([weak = weakSelf_] {
    if (auto self = weak.lock()) self->onAdClosed.Invoke(*self, AdEventArgs{});
  });
}

}  // namespace sdk
