/*
 * Keeps the help texts as fixed Italian paragraphs and builds each topic from them.
 * guideParagraphs chooses one or more arrays per topic, builds the three export topics from one
 * template and builds the keys topic from the vehicle editor's button bar. guideText joins the
 * result for display, and guideTitle gives each topic's heading separately from its paragraphs.
 * The overview topic reuses the three application arrays word for word, so editing one of those
 * arrays changes two topics.
 */
#include "core/app/guide.h"

#include <span>

#include "core/editors/editor_descriptions.h"

namespace carvetra {

namespace {

// Vehicle-and-owner topic, in display order: what a card records, creating and saving, the check
// buttons, attachments, search, pending matters with the recall list, and printing and export. The
// same array also forms the second part of the overview, so wording here must read well in both
// places.
constexpr std::string_view kVeicoli[] = {
    "L'applicazione Veicoli e Proprietari è lo schedario dei veicoli rottamati e dei loro proprietari. Di ogni "
    "veicolo si annotano la classe, la marca, il modello, la targa, il numero di telaio, l'anno di "
    "immatricolazione e le eventuali parti mancanti; del proprietario il nome, la data e il luogo di nascita, il "
    "codice fiscale, la residenza, il documento di riconoscimento, i numeri di telefono, l'indirizzo e-mail, "
    "l'IBAN e il numero della carta di credito. Un campo di note libere accoglie ogni altra informazione e può "
    "essere usato anche come filtro di ricerca. Ogni scheda può essere importata nell'applicazione Deleghe per "
    "Demolizioni.",
    "Per creare una nuova scheda premere il pulsante \"Nuovo\", compilare i campi e premere \"Salva\". La marca, "
    "il modello, la targa e il nome del proprietario sono obbligatori. Per modificare una scheda già in archivio, "
    "visualizzarla scorrendo l'archivio con i pulsanti di navigazione oppure con una ricerca, apportare le "
    "modifiche e premere di nuovo \"Salva\".",
    "I pulsanti posti a destra dei campi del codice fiscale, dell'IBAN e della carta di credito ne controllano la "
    "correttezza. Se nel campo del codice fiscale è scritta una partita IVA, il controllo ne verifica la cifra di "
    "controllo e indica l'Ufficio IVA che l'ha rilasciata.",
    "Con il pulsante \"Allega file\" si possono collegare a ogni scheda fino a tre file di qualsiasi tipo "
    "(documenti acquisiti con lo scanner, fotografie, fogli di calcolo), ciascuno con una breve descrizione. Un "
    "file allegato si apre con il pulsante \"Apri\".",
    "Il pulsante \"Trova\", contrassegnato dall'icona della lente d'ingrandimento, cerca le schede in archivio "
    "con uno o più filtri contemporaneamente: per esempio tutti i veicoli di un proprietario, tutti quelli di una "
    "classe oppure quelli che riportano determinate note.",
    "Le questioni ancora in sospeso con il proprietario si annotano nel campo apposito; la casella \"Da "
    "ricontattare\" segnala i proprietari da richiamare e il pulsante con l'icona del telefono ne mostra "
    "l'elenco. Una volta risolta la questione, aggiornare il campo, togliere il segno di spunta dalla casella e "
    "salvare la scheda.",
    "La scheda visualizzata può essere stampata singolarmente, mentre l'intero archivio può essere esportato in "
    "un file di foglio di calcolo.",
};

// Delegation topic: purpose, the privacy consent and validity condition, creating and editing,
// importing from the vehicle archive, the check buttons, the remembered delegate data,
// attachments, search, the signed flag, and preview, printing and export. Also reused verbatim
// inside the overview, after the vehicle paragraphs.
constexpr std::string_view kDeleghe[] = {
    "L'applicazione Deleghe per Demolizioni compila e stampa le deleghe che i proprietari dei veicoli firmano "
    "per autorizzare il centro di raccolta o il concessionario a svolgere per loro conto le pratiche di "
    "demolizione.",
    "Il documento riporta il consenso del proprietario al trattamento dei suoi dati personali, limitato allo "
    "svolgimento della pratica, e precisa la condizione alla quale la delega è valida: il centro di raccolta "
    "rilascia il certificato di rottamazione e richiede la cancellazione del veicolo dal PRA entro trenta "
    "giorni.",
    "Per creare una nuova delega premere \"Nuovo\", inserire i dati del proprietario, del veicolo, del soggetto "
    "delegato e del centro di raccolta, quindi premere \"Salva\". Alcuni campi sono obbligatori: se uno manca, il "
    "programma lo segnala al momento del salvataggio. Per modificare una delega, visualizzarla scorrendo "
    "l'archivio o con una ricerca, apportare le modifiche e premere di nuovo \"Salva\".",
    "I dati del veicolo e del proprietario possono essere importati dall'archivio dei veicoli: dopo aver premuto "
    "\"Nuovo\", premere il pulsante con la freccia obliqua, fare doppio clic sul veicolo e proprietario "
    "desiderato, completare la delega e salvarla.",
    "I pulsanti posti a destra dei campi del codice fiscale del proprietario e del soggetto delegato ne "
    "controllano la correttezza.",
    "I dati del soggetto delegato e del centro di raccolta, di solito sempre gli stessi, vengono salvati "
    "automaticamente alla chiusura della finestra e riproposti nelle deleghe successive; il pulsante con l'icona "
    "della gomma cancella tutti i campi del soggetto delegato.",
    "Con il pulsante \"Allega file\" si possono collegare a ogni delega fino a tre file (per esempio la delega "
    "firmata acquisita con lo scanner), ciascuno con una breve descrizione. Un file allegato si apre con il "
    "pulsante \"Apri\".",
    "Il pulsante \"Trova\" cerca le deleghe in archivio con uno o più filtri contemporaneamente: per esempio "
    "tutte le deleghe di un giorno o di un mese, oppure quelle di un proprietario.",
    "La casella \"Stampata e firmata\" contrassegna le deleghe già firmate; il pulsante con l'icona del segno di "
    "spunta elenca quelle non ancora stampate e firmate. Quando una delega è stata firmata, spuntare la casella e "
    "salvarla.",
    "I pulsanti \"Anteprima\" e \"Stampa\" mostrano l'anteprima della delega o la stampano su un foglio A4; "
    "l'intero archivio può essere esportato in un file di foglio di calcolo.",
};

// Certificate topic: purpose and annual archives, what a valid certificate must state, its effect
// for the owner, choosing the year, creating and editing, numbering, importing from delegations,
// check buttons, the remembered data, attachments, search, the cancellation flag, and printing and
// export. It is the last application block of the overview.
constexpr std::string_view kCertificati[] = {
    "L'applicazione Certificati di Rottamazione compila, stampa e archivia i certificati con cui il demolitore, "
    "concessionario o centro di raccolta, attesta di aver preso in carico il veicolo. I dati possono essere "
    "importati dalle deleghe e i certificati sono conservati in archivi annuali.",
    "Per essere valido, il certificato deve riportare: il nome e l'indirizzo del proprietario o del soggetto "
    "consegnatario; l'identificazione e la firma di chi lo rilascia; l'autorità che ha autorizzato l'attività; "
    "la data e l'ora del rilascio e della presa in carico; l'impegno a richiedere la cancellazione dal PRA; i "
    "dati che identificano il veicolo; i dati anagrafici e la firma del consegnatario e, se diverso da lui, i dati "
    "del proprietario.",
    "Il certificato libera il proprietario da ogni responsabilità civile, penale e amministrativa legata al "
    "veicolo e fa cessare l'obbligo di pagare la tassa automobilistica dalla data della consegna, purché la "
    "pratica giunga al PRA prima della scadenza del pagamento.",
    "Gli archivi sono annuali: per prima cosa scegliere l'anno solare e premere \"Apri\".",
    "Per creare un nuovo certificato premere \"Nuovo\", inserire i dati del veicolo, del proprietario o del "
    "soggetto consegnatario e del centro di raccolta, quindi premere \"Salva\". Alcuni campi sono obbligatori: "
    "se uno manca, il programma lo segnala al momento del salvataggio. Per modificare un certificato, "
    "visualizzarlo scorrendo l'archivio o con una ricerca, apportare le modifiche e premere di nuovo \"Salva\".",
    "Il pulsante \"Nuovo\" numera il certificato di seguito a quelli già presenti nell'archivio dell'anno, "
    "partendo da 1 in un archivio vuoto. Il pulsante contrassegnato dalla lettera N imposta un numero di "
    "partenza più alto e permette di far seguire al numero l'anno solare.",
    "I dati possono essere importati dall'archivio delle deleghe: dopo aver premuto \"Nuovo\", premere il "
    "pulsante con la freccia obliqua, fare doppio clic sulla delega desiderata, completare il certificato e "
    "salvarlo.",
    "I pulsanti posti a destra dei campi del codice fiscale del proprietario e del soggetto consegnatario ne "
    "controllano la correttezza.",
    "I dati del soggetto consegnatario e del centro di raccolta vengono salvati automaticamente alla chiusura "
    "della finestra e riproposti nei certificati successivi; il pulsante con l'icona della gomma cancella i campi "
    "del consegnatario.",
    "Con il pulsante \"Allega file\" si possono collegare a ogni certificato fino a tre file (per esempio la "
    "delega firmata acquisita con lo scanner), ciascuno con una breve descrizione. Un file allegato si apre con "
    "il pulsante \"Apri\".",
    "Il pulsante \"Trova\" cerca i certificati in archivio con uno o più filtri contemporaneamente: per esempio "
    "tutti i certificati di un giorno o di un mese, oppure quelli di un proprietario.",
    "La casella \"Cancellato dal PRA\" contrassegna i veicoli per i quali è stata richiesta la cancellazione; il "
    "pulsante con l'icona del segno di spunta elenca quelli per cui la richiesta è ancora da presentare. Una "
    "volta presentata la richiesta, spuntare la casella e salvare il certificato.",
    "I pulsanti \"Anteprima\" e \"Stampa\" mostrano l'anteprima del certificato o lo stampano su un foglio A4; "
    "l'intero archivio può essere esportato in un file di foglio di calcolo.",
};

// Opening paragraph of the overview topic only; it introduces the three applications whose own
// paragraphs follow.
constexpr std::string_view kPresentazione =
    "Carvetra è il programma pensato per gli autodemolitori e per i concessionari di automobili. È formato da "
    "tre applicazioni che lavorano insieme: l'archivio dei veicoli e dei loro proprietari, le deleghe per "
    "demolizioni e i certificati di rottamazione. Si adatta tanto ai centri di raccolta autorizzati quanto ai "
    "concessionari che ritirano un veicolo in permuta e ne curano la rottamazione.";

// Closing paragraphs of the overview topic only. The delivered first-access password is written
// into this text literally rather than taken from kDefaultPassword, so a change of the delivered
// password needs this paragraph edited too.
constexpr std::string_view kConclusione[] = {
    "Ogni archivio può essere esportato in un file di foglio di calcolo che qualsiasi programma in grado di "
    "leggere il formato XLS può aprire.",
    "Il programma può essere usato in una rete locale, per condividere gli archivi tra più postazioni di lavoro.",
    "L'accesso al programma è protetto da una password che l'utente può cambiare tutte le volte che desidera; "
    "per il primo accesso si usa la parola chiave \"lanternablusud\" (da digitare senza le virgolette).",
    "Il programma funziona anche da una chiavetta USB: basta copiarvi la cartella del programma e avviare "
    "l'applicazione da lì. Copiare la cartella è anche il modo più rapido per fare una copia di sicurezza di "
    "tutti gli archivi.",
    "In sintesi, Carvetra è un aiuto pratico per i concessionari e per i centri di raccolta autorizzati che "
    "devono ottenere dal PRA la cessazione dalla circolazione dei veicoli destinati alla demolizione, e richiede "
    "un tempo di apprendimento quasi nullo.",
};

// Backup topic, for the user guide. Nothing here is computed: the number of days kept, the folder
// and file names and the restore steps are plain text.
constexpr std::string_view kCopieSicurezza[] = {
    "Ogni giorno, al primo avvio del programma, Carvetra copia i dati nella cartella Backup che si trova nella "
    "cartella del programma: una sottocartella per ogni giorno, con il nome nella forma anno-mese-giorno (per "
    "esempio 2026-03-02). Ogni copia contiene gli archivi dei veicoli, delle deleghe e dei certificati di ogni "
    "anno, il file delle impostazioni, quello della password e i file allegati. Si conservano le copie degli "
    "ultimi 14 giorni in cui il programma è stato avviato; le più vecchie vengono eliminate automaticamente. "
    "Le copie con una data successiva a quella di oggi, che compaiono se l'orologio del computer è stato avanti, "
    "non vengono mai eliminate: il programma le segnala una volta al giorno, perché si controllino la data e "
    "l'ora del computer.",
    "La copia avviene mentre si lavora, senza rallentare il programma, e con più postazioni in rete la esegue una "
    "sola di esse. Se la copia non riesce, per esempio perché il disco è pieno o la cartella è protetta in "
    "scrittura, il programma lo segnala una volta al giorno e continua a funzionare normalmente; la causa è "
    "annotata nel file Carvetra.log.",
    "Per ripristinare i dati di un giorno, chiudere il programma su tutte le postazioni, quindi copiare i file "
    "della cartella di quel giorno nella cartella del programma, sostituendo quelli presenti, e i file della sua "
    "cartella Documenti_Allegati nella cartella Documenti_Allegati del programma. I file vanno sempre copiati, "
    "mai spostati o trascinati con il tasto Maiusc: la copia di sicurezza deve restare com'è, anche dopo che si "
    "è tornati a lavorare sui dati ripristinati. Al successivo avvio il programma lavora sui dati ripristinati.",
    "Le copie giornaliere si trovano sullo stesso disco dei dati: per proteggersi anche da un guasto del disco, "
    "copiare di tanto in tanto la cartella Backup su un altro disco o su una chiavetta USB.",
};

// A single paragraph kept as an array so it goes through the same append path as the other topics.
// The log file name and size threshold here are literal text.
constexpr std::string_view kMessaggiErrore[] = {
    "Quando un'operazione non riesce, il programma mostra un messaggio con la causa più probabile. La causa "
    "precisa (il file interessato, l'operazione e l'errore segnalato dal sistema) viene annotata, con la data e "
    "l'ora, nel file Carvetra.log che si trova nella cartella del programma, accanto agli archivi; oltre 1 MB "
    "circa il file viene rinominato Carvetra.log.1 e ne viene iniziato uno nuovo. In caso di problemi, inviare "
    "questi due file all'assistenza insieme alla descrizione di quanto accaduto.",
};

// Copies each static view into an owned string, in array order; any of the constexpr arrays
// converts to the span.
void append(std::vector<std::string>& out, std::span<const std::string_view> paragraphs) {
  for (std::string_view p : paragraphs) out.emplace_back(p);
}

// The three export topics say the same thing of their own archive.
std::vector<std::string> exportParagraphs(std::string_view archive) {
  // Only the first paragraph varies. For example, "dei veicoli e proprietari" makes it read
  // "…esporta l'archivio dei veicoli e proprietari in un foglio di calcolo…". The other two
  // paragraphs are the same for all three export topics.
  return {
      "Il pulsante \"Esporta archivio\" esporta l'archivio " + std::string(archive) +
          " in un foglio di calcolo che qualsiasi software in grado di gestire i file XLS può aprire.",
      "Nella finestra che mostra i dati in una griglia, un clic sull'icona del foglio di calcolo crea subito il file "
      "XLS; rispondendo sì alla domanda che segue, il file viene aperto.",
      "Il file può poi essere salvato su disco con il nome che si preferisce.",
  };
}

// The keys of the editors, from the vehicle editor's bar (the other two give their
// buttons the same keys): each key, the button it stands for and what that button does.
std::vector<std::string> keyParagraphs() {
  // The introductory paragraph always comes first, followed by one paragraph per keyed button.
  std::vector<std::string> out = {
      "Nelle schermate di lavoro delle tre applicazioni i pulsanti più usati della barra hanno anche un tasto "
      "di scelta rapida, che funziona in qualsiasi campo si trovi il cursore e fa esattamente quello che fa il "
      "pulsante. Lasciando il puntatore del mouse su un pulsante se ne legge la descrizione."};
  // The paragraphs follow the order of the bar, so reordering the editor's buttons reorders this
  // topic.
  for (const BarButton& b : kVeicoliEditor.bar) {
    // Buttons without a key get no paragraph.
    if (b.key.empty()) continue;
    std::string hint(b.hint);
    // The hint follows a colon in mid-sentence, so only an ASCII capital is lowered. A hint "Salva
    // la scheda" becomes "salva la scheda", while a hint starting with an accented capital, whose
    // first UTF-8 byte is not in 'A'..'Z', stays as it is.
    if (!hint.empty() && hint[0] >= 'A' && hint[0] <= 'Z') hint[0] = static_cast<char>(hint[0] - 'A' + 'a');
    // With key K, name N and that hint, the line reads: K, come il pulsante "N": salva la scheda.
    out.push_back(std::string(b.key) + ", come il pulsante \"" + std::string(b.name) + "\": " + hint);
  }
  return out;
}

}  // namespace

// Titles are separate literals, so renaming a topic here does not change its paragraphs.
std::string_view guideTitle(GuideTopic topic) {
  switch (topic) {
    case GuideTopic::Panoramica: return "Uno sguardo a Carvetra.";
    case GuideTopic::Veicoli: return "Applicazione Veicoli e Proprietari.";
    case GuideTopic::Deleghe: return "Applicazione Deleghe per Demolizioni.";
    case GuideTopic::Certificati: return "Applicazione Certificati di Rottamazione.";
    case GuideTopic::EsportaVeicoli: return "Esportazione archivio veicoli e proprietari in Microsoft Excel.";
    case GuideTopic::EsportaDeleghe: return "Esportazione archivio deleghe per demolizioni in Microsoft Excel.";
    case GuideTopic::EsportaCertificati: return "Esportazione archivio Certificati di Rottamazione in Microsoft Excel.";
    case GuideTopic::CopieSicurezza: return "Copie di sicurezza";
    case GuideTopic::MessaggiErrore: return "Messaggi di errore";
    case GuideTopic::Tasti: return "Tasti di scelta rapida";
  }
  // Reached only for a value outside the enumerators, such as a cast integer, which gets an empty
  // title.
  return {};
}

std::vector<std::string> guideParagraphs(GuideTopic topic) {
  std::vector<std::string> out;
  // The application topics append into out, while the export and keys topics return their own
  // vectors directly. A value outside the enumerators leaves out empty.
  switch (topic) {
    case GuideTopic::Panoramica:
      // The overview walks through the three applications in the words of their own topics.
      out.emplace_back(kPresentazione);
      append(out, kVeicoli);
      append(out, kDeleghe);
      append(out, kCertificati);
      append(out, kConclusione);
      break;
    case GuideTopic::Veicoli: append(out, kVeicoli); break;
    case GuideTopic::Deleghe: append(out, kDeleghe); break;
    case GuideTopic::Certificati: append(out, kCertificati); break;
    case GuideTopic::EsportaVeicoli: return exportParagraphs("dei veicoli e proprietari");
    case GuideTopic::EsportaDeleghe: return exportParagraphs("delle deleghe per demolizioni");
    case GuideTopic::EsportaCertificati: return exportParagraphs("dei Certificati di Rottamazione");
    case GuideTopic::CopieSicurezza: append(out, kCopieSicurezza); break;
    case GuideTopic::MessaggiErrore: append(out, kMessaggiErrore); break;
    case GuideTopic::Tasti: return keyParagraphs();
  }
  return out;
}

// A topic with one paragraph gets no separator, and an empty topic gives an empty string.
std::string guideText(GuideTopic topic) {
  std::string text;
  for (const auto& p : guideParagraphs(topic)) {
    // The separator goes only between paragraphs, never before the first or after the last.
    if (!text.empty()) text += "\r\n\r\n";
    text += p;
  }
  return text;
}

}  // namespace carvetra
