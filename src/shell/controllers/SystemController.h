#pragma once

#include <memory>
#include <string>

#include "model/controllers/AbstractController.h"
#include "model/controllers/IBaseController.h"
#include "shell/controllers/ShellServices.h"

namespace tovik {

class AbstractComponent;
class DataBase;
class Dialog;
class DisplayObjectContainer;
class Event;
class FileLoaderMobile;
class GameController;
class ServerControllerMobile;
class JSONAsset;
class LocalizationController;
class UIActionController;
class UIVariablesController;
class WorldData;

/// The root controller: it owns the data root with the world, the file loader and the game controller, and runs
/// the second half of the start: the layout data, the loading texts, the locale, the screen components and the
/// game controller. A file that it cannot load or read ends the start with a message naming it.
class SystemController final : public AbstractController, public IBaseController {
public:
    static constexpr const char* GUI_FILE = "/data/gui.json.gz";

    SystemController(std::shared_ptr<DisplayObjectContainer> container, std::shared_ptr<WorldData> world,
                     ShellServices services);
    ~SystemController() override;

    [[nodiscard]] IBaseController* baseController() const override { return const_cast<SystemController*>(this); }
    [[nodiscard]] DataBase* dataBase() const override { return database_.get(); }
    [[nodiscard]] EventDispatcher& events() override { return *this; }
    [[nodiscard]] DisplayObjectContainer* container() const override { return container_.get(); }

    [[nodiscard]] WorldData& worldData() const { return *world_; }
    [[nodiscard]] GameController* gameController() const { return gameController_.get(); }
    [[nodiscard]] const std::shared_ptr<FileLoaderMobile>& fileLoader() const { return fileLoader_; }
    /// The game-server client; none without an HTTP client.
    [[nodiscard]] ServerControllerMobile* serverController() const { return server_.get(); }
    [[nodiscard]] const ShellServices& services() const { return services_; }
    [[nodiscard]] const std::shared_ptr<LocalizationController>& locale() const { return locale_; }
    /// The text of the current loading stage.
    [[nodiscard]] const std::string& loadingText() const { return loadingText_; }
    /// Hands the loading dialog the text of a stage.
    void setLoadingText(std::string text);

    /// Ends the start: the message names the file and the fault.
    void fail(const std::string& message) const;
    /// What is wrong with the shape of the layout file: it is a list of documents, each with its "PROTOTYPE" object
    /// and, if any, its list of "OVERRIDERS" objects. Empty when nothing is.
    [[nodiscard]] static std::string checkLayouts(const Value& layouts);

    void dispose() override;

protected:
    void created() override;

private:
    void initUi();
    void createLocalizationManager();
    void onLocalizationComplete();
    void createGameController();
    /// Hides and unloads the map, or shows and restores it.
    void setBackgroundMode(bool on);
    void onServerAnswer(Event& event);

    std::shared_ptr<DisplayObjectContainer> container_;
    std::shared_ptr<WorldData> world_;
    ShellServices services_;
    std::shared_ptr<DataBase> database_;
    std::shared_ptr<FileLoaderMobile> fileLoader_;
    std::shared_ptr<ServerControllerMobile> server_;
    std::shared_ptr<JSONAsset> gui_;
    std::shared_ptr<LocalizationController> locale_;
    std::shared_ptr<UIVariablesController> uiVariables_;
    std::shared_ptr<UIActionController> uiActions_;
    std::shared_ptr<GameController> gameController_;
    std::shared_ptr<Dialog> preloader_;
    std::string loadingText_;
    /// The map that a running synchronisation hid.
    std::weak_ptr<AbstractComponent> hiddenMap_;
};

} // namespace tovik
