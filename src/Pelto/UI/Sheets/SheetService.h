#pragma once

#include <memory>

namespace Orvak::Pelto::UI {

namespace Sheets {

class SheetControllerBase;

class ISheetsFactory {
public:
    /// Gives the sheet a view, and then hands it to `SheetService::SheetOpened`.
    virtual void OpenSheet(const std::shared_ptr<SheetControllerBase>& controller) = 0;

protected:
    ~ISheetsFactory() = default;
};

} // namespace Sheets

/// Holds the one bottom sheet that can be open at a time.
class SheetService final {
public:
    void SetSheetsFactory(Sheets::ISheetsFactory* factory) { _sheetsFactory = factory; }

    /// An open sheet goes at once. Without a factory nothing opens.
    void OpenSheet(const std::shared_ptr<Sheets::SheetControllerBase>& controller);
    /// Slides the sheet out. Returns whether there is one.
    bool RequestNavigateBack();
    void ClearCurrentSheet();

    void SheetOpened(std::shared_ptr<Sheets::SheetControllerBase> controller);
    void RequestCloseSheet(Sheets::SheetControllerBase& controller, bool immediately);
    void SheetHasClosed(const Sheets::SheetControllerBase& controller);

private:
    Sheets::ISheetsFactory* _sheetsFactory = nullptr;
    std::shared_ptr<Sheets::SheetControllerBase> _currentSheetController;
};

} // namespace Orvak::Pelto::UI
