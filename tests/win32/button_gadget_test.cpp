// Bitmap buttons of the bars as they are painted: the picture sits on the
// button's face; a disabled button shows the same picture greyed (its shape in
// the shadow colour, raised by the highlight), never a blank or filled square.
#include <windows.h>

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "resources/yavmor_ids.h"
#include "winkit/device_contexts.h"
#include "winkit/gadget.h"

namespace {

constexpr int kButton = 26;  // a 20 x 20 picture inside a 3-pixel border
constexpr int kPicture = 20;
constexpr int kInset = (kButton - kPicture) / 2;
constexpr UINT kUnboundKeyBitmap = 10002;  // the function bar's blank key

// The picture area of a button painted enabled or disabled, row by row.
struct Picture {
  std::vector<COLORREF> Pixels;
  COLORREF At(int x, int y) const { return Pixels[y * kPicture + x]; }
  std::set<COLORREF> Colours() const { return {Pixels.begin(), Pixels.end()}; }
  size_t Count(COLORREF c) const {
    size_t n = 0;
    for (COLORREF p : Pixels) n += p == c;
    return n;
  }
};

Picture Paint(UINT bitmapId, bool enabled) {
  TButtonGadget button(bitmapId, static_cast<int>(bitmapId));
  button.SetBounds({0, 0, kButton, kButton});
  button.SetEnabled(enabled);
  TMemoryDC dc(kButton, kButton);
  button.Paint(dc.GetHandle());
  Picture picture;
  for (int y = kInset; y < kInset + kPicture; ++y)
    for (int x = kInset; x < kInset + kPicture; ++x) picture.Pixels.push_back(dc.GetPixel(x, y));
  return picture;
}

const COLORREF kFace = ::GetSysColor(COLOR_BTNFACE);
const COLORREF kShadow = ::GetSysColor(COLOR_BTNSHADOW);
const COLORREF kLight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
constexpr COLORREF kBlack = RGB(0, 0, 0);

class PictureButtonTest : public ::testing::TestWithParam<UINT> {};

TEST_P(PictureButtonTest, EnabledShowsThePictureOnTheFace) {
  Picture enabled = Paint(GetParam(), true);
  EXPECT_GT(enabled.Colours().size(), 2u);
  EXPECT_GT(enabled.Count(kBlack), 0u);
  EXPECT_EQ(enabled.At(0, 0), kFace) << "the picture's background is the button's face";
}

TEST_P(PictureButtonTest, DisabledShowsThePictureGreyed) {
  Picture enabled = Paint(GetParam(), true);
  Picture disabled = Paint(GetParam(), false);
  EXPECT_NE(disabled.Pixels, enabled.Pixels);
  EXPECT_EQ(disabled.Colours(), (std::set<COLORREF>{kFace, kShadow, kLight}));
  EXPECT_EQ(disabled.At(0, 0), kFace) << "the background stays the face";
  // The outline of the picture is there, in the shadow colour.
  for (size_t i = 0; i < enabled.Pixels.size(); ++i) {
    if (enabled.Pixels[i] == kBlack) {
      EXPECT_EQ(disabled.Pixels[i], kShadow) << "pixel " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BarPictures, PictureButtonTest,
                         ::testing::Values(CM_EDITCOPY, CM_PRINT, CM_PREVIEW_NEXT, CM_PREVIEW_DONE));

TEST(BlankButtonTest, UnboundKeyIsTheBareFaceEnabledOrNot) {
  for (bool enabled : {true, false})
    EXPECT_EQ(Paint(kUnboundKeyBitmap, enabled).Colours(), std::set<COLORREF>{kFace}) << "enabled " << enabled;
}

}  // namespace
