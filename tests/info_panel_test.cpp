#include <gtest/gtest.h>

#include <string>

#include "support/memory_files.h"
#include "ui/form1.h"

namespace {

const std::string kAbout =
    "'Os doy un mandamiento nuevo:  que os améis los unos a los otros. Que, como yo os he amado, "
    "así  os améis también vosotros los unos a los otros.'      (Jn 13, 34)";

struct Started {
    testing_support::MemoryFiles files;
    ui::Form1 form{files, '.'};
    Started() {
        form.window.resized(5625, 6465, forms::WindowState::Normal);
        form.window.activated();
    }
    bool open() const { return form.Text1.visible() && form.Image3.visible(); }
    bool paletteButtonsShown() const {
        return form.Command3.visible() && form.Command4.visible() && form.Command5.visible() &&
               form.Command6.visible();
    }
};

TEST(InfoPanel, OpensWithEitherTextFromEitherStateAndCloses) {
    Started s;
    auto& f = s.form;
    ASSERT_FALSE(f.Text1.visible());
    ASSERT_TRUE(s.paletteButtonsShown());

    f.Command2.click();
    EXPECT_TRUE(s.open());
    EXPECT_FALSE(f.Command3.visible() || f.Command4.visible() || f.Command5.visible() ||
                 f.Command6.visible());
    EXPECT_EQ(f.Text1.text(), kAbout);
    EXPECT_EQ(f.Text1.top(), 100);
    EXPECT_EQ(f.Text1.height(), 5200);

    f.Command1.click();  // from the about text, still open
    EXPECT_EQ(f.Text1.text(), f.textoinfo) << "the theory text comes back whole, from the copy";

    f.Image3.click();
    EXPECT_FALSE(f.Text1.visible());
    EXPECT_FALSE(f.Image3.visible());
    EXPECT_TRUE(s.paletteButtonsShown());
    EXPECT_EQ(f.Text1.top(), 100) << "top and height stay until the next opening";

    f.Command2.click();
    f.Image3.click();
    f.Command1.click();
    EXPECT_EQ(f.Text1.text(), f.textoinfo);
}

TEST(InfoPanel, OpeningAndClosingKeepTheButtonsEnabledStates) {
    Started s;
    auto& f = s.form;
    f.Command5.click();  // examples: Command5 off, Command6 on
    f.Command1.click();
    f.Image3.click();
    EXPECT_FALSE(f.Command5.enabled());
    EXPECT_TRUE(f.Command6.enabled());
    EXPECT_TRUE(f.Command3.enabled());
    EXPECT_FALSE(f.Command4.enabled());
}

}  // namespace
