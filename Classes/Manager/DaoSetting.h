#pragma once

class CDBManager;

/// The player's switches, loaded on first use. Every setter writes them to the settings file at once.
class CDaoSetting
{
public:
    static CDaoSetting* getInstance();
    ~CDaoSetting();

    bool getBGM() const { return m_bgm; }
    void setBGM(bool on) { change(m_bgm, on); }
    bool getEffect() const { return m_effect; }
    void setEffect(bool on) { change(m_effect, on); }
    bool getPush() const { return m_push; }
    void setPush(bool on) { change(m_push, on); }

    /// Not the language in use: that is CUser's.
    int getLanguage() const { return m_language; }
    void setLanguage(int language) { change(m_language, language); }

    /// The file's one row has the id 1, whatever this says.
    int getSettingID() const { return m_settingId; }
    void setSettingID(int id) { change(m_settingId, id); }

    /// Loads the row, making it first if the file has none.
    void init();
    void flush();

private:
    CDaoSetting();
    void createTableIfNotExists();
    void from_sql_result();

    template <class Value>
    void change(Value& field, Value value)
    {
        field = value;
        flush();
    }

    int m_settingId = 1;
    bool m_bgm = true;
    bool m_effect = true;
    bool m_push = true;
    int m_language = 1;
    CDBManager* m_manager = nullptr;
};
