#pragma once
// One vehicle of "Parco_Automezzi.pro": 38 text fields, 3370 bytes. The
// photo of record n is "Autoparco/Scheda_Veicolo_<n>.jpg" beside the program.
#include "common/FixedText.h"

#include <QImage>
#include <QString>

#include <cstddef>

struct AutomezzoRecord
{
    FixedText<50> Tipo;
    FixedText<50> Accessori;
    FixedText<50> Marca;
    FixedText<50> Modello;
    FixedText<12> Targa;
    FixedText<20> Anno;
    FixedText<50> Colore;
    FixedText<10> Telaio;
    FixedText<120> Pneumatici;
    FixedText<50> Stato;
    FixedText<50> Chilometri;
    FixedText<10> Lettura;
    FixedText<50> Alimentazione;
    FixedText<50> Cilindrata;
    FixedText<50> KW;
    FixedText<50> Ambiente;
    FixedText<50> Posti;
    FixedText<50> Portata;
    FixedText<120> Compagnia;
    FixedText<50> TelAssicuratore;
    FixedText<50> Polizza;
    FixedText<250> Incidenti;
    FixedText<50> Centraline;
    FixedText<50> Proprietario;
    FixedText<50> TelProprietario;
    FixedText<50> Meccanico;
    FixedText<50> TelMeccanico;
    FixedText<10> ScadRevisione;
    FixedText<10> ScadTagliando;
    FixedText<10> ScadAssicurazione;
    FixedText<10> ScadBollo;
    FixedText<250> Note;
    FixedText<250> File01;
    FixedText<250> File02;
    FixedText<250> File03;
    FixedText<250> Desc01;
    FixedText<250> Desc02;
    FixedText<250> Desc03;
};
static_assert(sizeof(AutomezzoRecord) == 3370, "vehicle record is 3370 bytes");
static_assert(offsetof(AutomezzoRecord, Targa) == 204);
static_assert(offsetof(AutomezzoRecord, ScadRevisione) == 1569);
static_assert(offsetof(AutomezzoRecord, Desc03) == 3119);

namespace autoparco {

// The archive in the program's folder.
QString archivePath();

// The 32 edit-box fields in record (and tab) order, with the name of the
// fleet editor's control that shows each one. The six attachment fields
// follow in the table of attachment labels.
inline constexpr const char *kControlli[32] = {
    "txtTipo", "txtDestinazione", "txtMarca", "txtModello", "txtTarga", "txtAnno", "txtColore",
    "txtTelaio", "txtPneumatici", "txtStato", "txtChilometri", "txtLettura", "txtAlimentazione",
    "txtCilindrata", "txtKW", "txtAmbiente", "txtPosti", "txtPortata", "txtCompagnia",
    "txtTelAssicuratore", "txtPolizza", "txtIncidenti", "txtProprietario", "txtAutista",
    "txtTelAutista", "txtMeccanico", "txtTelMeccanico", "txtScadRevisione", "txtScadTagliando",
    "txtScadAssicurazione", "txtScadBollo", "txtNote"};
inline constexpr const char *kEtichette[6] = {"lblFile01", "lblFile02", "lblFile03",
                                              "lblDesc01", "lblDesc02", "lblDesc03"};
// Capacities of the 38 fields, in record order.
inline constexpr int kCapacita[38] = {50, 50, 50, 50, 12, 20, 50, 10, 120, 50, 50, 10, 50,
                                      50, 50, 50, 50, 50, 120, 50, 50, 250, 50, 50, 50, 50,
                                      50, 10, 10, 10, 10, 250, 250, 250, 250, 250, 250, 250};

// Field i (0..37, record order) of a record as text, and stored from text
// (trimmed, cut to the capacity).
QString campo(const AutomezzoRecord &r, int i);
void setCampo(AutomezzoRecord &r, int i, const QString &value);

// The photos. The folder is created (with any missing folder above it) on
// every load and store. `numero` is the record number as the position label
// shows it; anything but a positive decimal number is a failure.
QString photoFolder();
QString photoPath(const QString &numero);
// Reads the photo of record `numero`; false (and a null image) when the file
// is missing, unreadable or holds no picture.
bool loadPhoto(const QString &numero, QImage &image);
// True when the vehicle has a photo file, readable or not.
bool photoFileExists(const QString &numero);
// Writes the picture as the photo of record `numero` (JPEG, through a
// temporary file: a failed write leaves the old photo whole).
bool savePhoto(const QString &numero, const QImage &image);
// Writes a picture to any file, in the format its extension names.
bool savePicture(const QString &path, const QImage &image);

// The placeholder picture of a vehicle without a photo (308 x 173).
const QImage &placeholder();

} // namespace autoparco
