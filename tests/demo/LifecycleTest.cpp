#include <QTest>
#include <QTimer>

#include "kalendo/platform/forms/SharedForm.h"
#include "tests/demo/KalendoFixture.h"
#include "tests/forms/TestForm.h"

namespace kalendo::test {
namespace {

// Closing the window releases the date utilities, clears the application's reference to the
// window and ends the application.
TEST(KalendoLifecycle, ClosingEndsTheApplication) {
    const environment::ScopedPin pin(CivilDay(2025, 12, 21));
    forms::SharedForm<frmKalendo> application;
    const std::shared_ptr<frmKalendo> window = application.Get();
    window->Show();
    ASSERT_NE(window->DateUtil, nullptr);
    QTimer::singleShot(0, [&] { window->close(); });
    EXPECT_EQ(forms::test::RunEventLoop(), 0) << "the application went on after its window closed";
    EXPECT_FALSE(window->Loaded());
    EXPECT_EQ(window->DateUtil, nullptr);
    EXPECT_FALSE(application.Exists());
}

// A handler that needs the date utilities after they were released creates them again.
TEST_F(KalendoTest, DateUtilIsCreatedOnFirstUse) {
    Start(2025, 12, 21);
    form->DateUtil.reset();
    QTest::mouseClick(&form->Command9, Qt::LeftButton);
    EXPECT_EQ(form->Command9.Caption(), "True");
    EXPECT_NE(form->DateUtil, nullptr);
}

}  // namespace
}  // namespace kalendo::test
